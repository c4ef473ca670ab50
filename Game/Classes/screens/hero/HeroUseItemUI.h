// Feeds experience items from the bag to one hero. The player picks a count of each, or lets the dialog pick, sees the
// levels that the choice would give, and fuses. The answer comes as a change of the hero, on which the list is made
// again from the bag. The hero's details open it.
#pragma once

#include "Engine/base/Ref.h"
#include "screens/hero/ItemFeeding.h"
#include "ui/dialog/UIDialog.h"

class C9ScaleSpritePorgress;
class ClientHeroInfo;

class HeroUseItemUI : public UIDialog<HeroUseItemUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_useitem.ccbi";

    using ItemStruct = FedItem;

    HeroUseItemUI();
    ~HeroUseItemUI() override;

    // After showUI.
    void setHeroID(int heroId);
    // The experience of the current choice.
    int64_t _getPreviewExp() const { return m_choice.chosenValue(); }
    // Asked by every item cell before its count moves: 0 adds a unit, 1 takes one away.
    bool onItemCountChanged(int operation, int itemId);
    // Chooses, in list order, as much as fills the hero up to the end of its highest level.
    void onAddButtonClicked();
    void onFusionButtonClicked();
    void onHeroDataChanged(const ClientHeroInfo* hero);

    int getHeroID() const { return m_heroId; }
    int getPreviewLevelGain() const { return m_previewGain; }
    const std::vector<ItemStruct>& getItemList() const { return m_choice.items(); }

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    // False without the hero or its record.
    bool _readHero(int& level, int& maxLevel, int& exp) const;
    // Fills the labels and gives the bar's share; false when the layout has no bar.
    bool _preview(float& share);
    void _enableFusion() const;

    int m_heroId = 0;
    int m_previewGain = 0;
    ItemChoice m_choice;
    ItemCellGrid m_grid;
    engine::Ref<C9ScaleSpritePorgress> m_bar;
};
