// Where the shards of a hero, or of one of its soldier kinds, are won: the shard item, how many the player has and
// needs, and a list of sources that take the player there. For soldier shards it also sells the missing ones, and once
// the bag holds enough it unlocks the soldier kind or opens its upgrade by itself. Callers open it with showUI and then
// setShardItemID.
#pragma once

#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

#include <vector>

struct ClientItemInfo;
class SoldierInfo;

class HeroGuideUI : public UIDialog<HeroGuideUI>, public CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_guide.ccbi";
    // The tag of the source cell in each row of the list.
    static constexpr int SC_TABLE_VIEW_CELL_CHILD_TAG = 1024;

    enum class ShardType
    {
        Hero = 0,    // They summon the hero, or raise its quality.
        Soldier = 1, // They unlock one soldier kind of the hero, or upgrade it.
    };

    // Does nothing unless the dialog is shown, or for an item that the table lacks.
    void setShardItemID(ShardType type, int shardItemId, int heroId, int soldierId, int owned, int needed);
    // Accepted for the callers' sake; the dialog shows no model.
    void setModlePath(const char* /*path*/) {}
    // Buys the missing soldier shards with gems.
    void onFullyPaidButtonClicked();

    // Both act alike: enough soldier shards in the bag unlock the soldier kind or open its upgrade.
    void onAddItem(const ClientItemInfo* item);
    void onItemDataChanged(const ClientItemInfo* item);
    void onSoldierChanged(int heroId, const SoldierInfo* soldier);
    void onVenueInfoChanged(const std::vector<int>& venueIds);

    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    void _reloadList();

    engine::WeakRef<CUITableView> m_list;
    engine::Size m_cellSize;
    ShardType m_shardType = ShardType::Hero;
    int m_nHeroID = 0;
    int m_nSoldierID = 0; // 0 for hero shards
    int m_nShardItemID = 0;
    int m_nNeeded = 0;
    int m_nOwned = 0;
    int m_nEntryCount = 0;
};
