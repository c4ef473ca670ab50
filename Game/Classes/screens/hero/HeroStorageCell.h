// The tile of one hero: its portrait, frame, stars, name and level, and a bar of its experience or of its shards. The
// hero list and the hero picker fill their tables with them, and the manager type says which one a tile serves.
#pragma once

#include "Engine/base/Ref.h"
#include "ui/layout/WithLayout.h"

#include <string>

class C9ScaleSpritePorgress;
class CUITableViewCell;
class ClientHeroInfo;
namespace engine
{
class TimelinePlayer;
struct Size;
} // namespace engine

class HeroStorageCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_list_cell.ccbi";
    static constexpr const char* SC_HERO_RECRUIT_TID = "h_bag_recruit";
    static constexpr const char* SC_HERO_CLIP_TID = "h_bag_chip";
    static constexpr const char* SC_HERO_EXP_TID = "h_bag_exp";
    // The growth effect of a hero that can take a star or a quality.
    static constexpr int SC_GROWTH_EFFECT_ID = 1005;
    static constexpr int SC_STAR_COUNT = 10;

    // What a touch does.
    enum ManagerType : int
    {
        kProbe = 0,   // Only measured.
        kStorage = 1, // The hero list: details, shard guide or summons.
        kSelect = 2,  // The hero picker: uses the bag's selected item on the hero, again and again while held.
    };
    // In the hero list, the hero's state.
    enum ShowType : int
    {
        kNone = 0,
        kSummonable = 1,
        kOwned = 2,
        kCollecting = 3,
    };

    HeroStorageCell();
    ~HeroStorageCell() override;
    // Autoreleased, and a child of the parent when one is given; null when the layout cannot be read.
    static HeroStorageCell* createHeroStorageCell(engine::Node* parent, int heroId, int managerType);

    // Adds the tile to a column of `rows` tiles at a slot counted from the top, tagged with the slot. The tiles stand
    // a little above the column's middle, as the lists have always placed them.
    void putInColumn(CUITableViewCell* column, int slot, int rows, const engine::Size& columnSize);

    void setManagerType(int type) { m_managerType = type; }
    // Keeps the id. A hero that is unknown, or that the table lacks, leaves the tile as it was.
    void setHeroID(int heroId);
    int getHeroID() const { return m_heroId; }
    int getHeroCellShowType() const { return m_showType; }
    int getManagerType() const { return m_managerType; }

    void onHeroStorageCellClicked();
    void onHeroDataChanged(const ClientHeroInfo* hero);
    void onHeroUIDataChanged() { setHeroID(m_heroId); }

private:
    void bindController(UIMembers& members) override;

    void _showGrowthEffect(const ClientHeroInfo& hero);
    void _useSelectedItem(const ClientHeroInfo* hero);
    void _stopRepeating() const;

    engine::Ref<C9ScaleSpritePorgress> m_progress;
    engine::Ref<engine::TimelinePlayer> m_effectTimeline;
    int m_heroId = 0;
    int m_showType = kNone;
    int m_managerType = kProbe;
};

// A line of text between the tiles, which takes no touches.
class DivideCellNode : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_list_cell_tip.ccbi";

    DivideCellNode();
    // Autoreleased; null when the layout cannot be read. The parent is not used.
    static DivideCellNode* createCell(engine::Node* parent);

private:
    void bindController(UIMembers& members) override;
};
