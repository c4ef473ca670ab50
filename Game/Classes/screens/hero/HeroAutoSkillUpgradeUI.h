// Raises a hero's own skill by feeding it skill items and the shards of other heroes, four to a row. The player picks a
// count of each, or lets the dialog pick, and sees the level, the bar and the texts that the choice would reach. The
// answer comes as a change of the hero, on which the dialog is made again from the bag. The hero's details open it,
// and the hero-growth tutorial watches it.
#pragma once

#include "Engine/base/Ref.h"
#include "screens/hero/ItemFeeding.h"
#include "ui/dialog/UIDialog.h"

class C9ScaleSpritePorgress;
class ClientHeroInfo;

class HeroAutoSkillUpgradeUI : public UIDialog<HeroAutoSkillUpgradeUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_auto_skill_upgrade.ccbi";
    static constexpr int SC_EATCH_ITEM_CELL_COUNT = 4;
    static constexpr const char* h_autoskill_character = "h_autoskill_character";
    static constexpr const char* h_autoskill_character_get = "h_autoskill_character_get";
    static constexpr const char* h_autoskill_character_red = "h_autoskill_character_red";
    // Told, without a payload, whenever a cell's count is allowed to change.
    static constexpr const char* kItemAddedEvent = "onAutoSkillUpgradeItemAdded";

    using ItemStruct = FedItem;

    HeroAutoSkillUpgradeUI();
    ~HeroAutoSkillUpgradeUI() override;

    // After showUI.
    void setTargetSkillID(int skillId, int heroId);
    // The skill experience of the current choice.
    int64_t getExpAddValue() const { return m_choice.chosenValue(); }
    // Asked by every item cell before its count moves: 0 adds a unit, 1 takes one away.
    bool onItemCountChanged(int operation, int itemId);
    // Chooses, in list order, what the skill needs for its highest level: skill items, and the shards of heroes of a
    // lower type.
    void onAutoAddButtonClicked();
    void onSkillUpgradeButtonClicked();
    void onHeroDataChanged(const ClientHeroInfo* hero);

    // "cell" is the index-th item cell of the table.
    bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                       float& y) override;

    int getHeroID() const { return m_heroId; }
    int getSkillID() const { return m_skillId; }
    int getPreviewLevelGain() const { return m_previewGain; }
    const std::vector<ItemStruct>& getItemList() const { return m_choice.items(); }

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    // The description and the traits as they are at that level.
    void _setSkillInfo(int skillId, int level);
    // False without the hero or its record. The level is the skill's, the highest level its table's.
    bool _readSkill(int& level, int& maxLevel, int& exp) const;
    // Fills the experience label and gives the bar's share; false when the layout has no bar.
    bool _preview(bool& capped, float& share);
    void _showName(int level);
    void _enableUpgrade() const;

    int m_heroId = 0;
    int m_skillId = 0;
    int64_t m_chosenExp = 0;
    int m_previewGain = 0;
    ItemChoice m_choice;
    ItemCellGrid m_grid;
    engine::Ref<C9ScaleSpritePorgress> m_bar;
};
