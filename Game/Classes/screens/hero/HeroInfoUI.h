// The details of one hero: its name, values and growth, its body, level, experience, star and shards, the soldier it
// leads and all its soldier kinds, its skill and its talent, and the way to every dialog that makes it grow. The left
// half turns like a card between three pages: the description, the figure and the soldiers. Two arrows step round the
// player's heroes. While it is open it follows the hero.
#pragma once

#include "Engine/base/Ref.h"
#include "Engine/base/WeakRef.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

#include <list>
#include <map>

class C9ScaleSpritePorgress;
class ClientHeroInfo;
class CUIScrollView;
class HeroSoldierCell;
class SoldierInfo;

class HeroInfoUI : public UIDialog<HeroInfoUI>, private CUITableViewDataSource, private CUIScrollViewDelegate
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_info.ccbi";
    static constexpr int SC_MAX_STAR_COUNT = 10;
    static constexpr int SC_HERO_OPEN_SOLDIER_LEVEL = 20;
    static constexpr int SC_INVALID_SOLDIER_ID = -1;
    static constexpr int SC_INVALID_HERO_ID = -1;
    // Of EffectConfigManager: the glow behind the growth buttons.
    static constexpr int SC_CCB_EFFECT_PATH = 1004;
    static constexpr int SC_TABLE_VIEW_CELL_CHILD_TAG = 1024;

    // The pages of the left half.
    enum ShowType : int
    {
        kInfoPage = 0,
        kFigurePage = 1,
        kSoldierPage = 2,
    };
    // A turn's two halves, each a quarter turn.
    static constexpr float kPageTurnSeconds = 0.25f;

    HeroInfoUI();
    ~HeroInfoUI() override;

    // Fills everything from the hero's records; the flag says whether the soldier list reloads too. After showUI.
    void setHeroID(int heroId, bool reloadSoldierList);
    int getHeroID() const { return m_nHeroID; }

    // Highlights the page's tab and turns the card to it.
    void setLeftInfoShowType(int showType);
    int getLeftInfoShowType() const { return m_nLeftInfoShowType; }
    void onChangedShowTypeBegin();
    void onChangedShowTypeOutActionEnd(engine::Node* node);
    // 0 shows the skill, 1 the talent.
    void onSkillTableChnaged(int tab);

    void onLastHeroButtonClicked();
    void onNextHeroButtonClicked();

    void onAutoSkillBtnClicked();
    void onPerksSkillClicked();
    void onLeadSkillClicked();
    void onAddStarBtnClicked();
    void onAddClipButtonClicked();
    void onAddQualityBtnClicked();
    void onUseItemBtnClicked();
    void onSoldierUpgradeBtnClicked();
    void onSoldierShardBtnClicked();

    void onHeroDataChanged(const ClientHeroInfo* hero);
    void onSoldierDataChanged(int heroId, const SoldierInfo* soldier);

    // "m_pBtnSkillTab_2" is answered in the root's space, since the tab moves with the page.
    bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                       float& y) override;

    // Cells of the soldiers kept apart from the list, one per soldier kind in use.
    HeroSoldierCell* _getCell(int soldierId);
    void _resetCell(HeroSoldierCell* cell, bool removeFromParent);
    void _resetAllCell();

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_sizeSoldierCell; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;
    void scrollViewDidScroll(CUIScrollView* scroll) override;

    void _buildInfoScroll(UIMembers& members);
    void _showEffects(UIMembers& members) const;
    void _bindHints(UIMembers& members) const;
    // What setHeroID fills, in steps that each stop at what the hero lacks.
    void _fillHero(const ClientHeroInfo& hero);
    bool _fillSoldier(const ClientHeroInfo& hero);
    void _fillSkills(const ClientHeroInfo& hero);
    void _layoutInfoPage();
    void _fillStars(const ClientHeroInfo& hero);
    engine::Node* _pageOf(int showType) const;
    void _reloadSoldiers(bool sorted);
    // The active soldier while it has a next level; otherwise the tip that it is at its highest, and null.
    const SoldierInfo* _upgradableSoldier() const;

    int m_nHeroID = SC_INVALID_HERO_ID;
    int m_nLeftInfoShowType = kFigurePage;
    int m_nActiveSoldierID = SC_INVALID_SOLDIER_ID;
    int m_nInfoMinOffsetX = 0;
    int m_nInfoMinOffsetY = 0;
    engine::Size m_sizeSoldierCell;

    engine::Ref<C9ScaleSpritePorgress> m_pProgressShard;
    engine::Ref<C9ScaleSpritePorgress> m_pProgressExp;
    engine::Ref<C9ScaleSpritePorgress> m_pProgressLv;
    engine::WeakRef<CUITableView> m_pSoldierTableView;
    engine::WeakRef<CUIScrollView> m_pInfoScrollView;
    engine::WeakRef<engine::Node> m_pInfoContainer;
    engine::WeakRef<engine::Node> m_pShowTypeOutNode;
    engine::WeakRef<engine::Node> m_pShowTypeInNode;

    std::list<engine::Ref<HeroSoldierCell>> m_listFreeSoldierCell;
    std::map<int, engine::Ref<HeroSoldierCell>> m_mapUsedSoldierCell;
};
