// The rows of the rank screen's rankings: a player of the arena, a player by battle power, and a guild. A row is a
// layer with a layout of its own, made when a table has no row to reuse and filled again for every row it shows. The
// rank screen keeps one more of each, filled with RankUI::kOwnRow, as the player's own row.
#pragma once

#include "Engine/base/Ref.h"
#include "Engine/graphics/SpriteFrame.h"
#include "ui/layout/WithLayout.h"

#include <string>
#include <string_view>

struct ServerCorpsInfo;

class RankCellUI : public LayoutLayer
{
public:
    // The row last shown, which a touch on the row is about. A new arena or battle-power row says 0.
    int getIndex() const { return m_nIndex; }

protected:
    // Autoreleased, with touches on, and a child of the parent if there is one; null when the layout cannot be read.
    template <class Cell>
    static Cell* create(engine::Node* parent)
    {
        Cell* cell = engine::make<Cell>();
        if (!cell->loadLayout(Cell::SC_CCB_FILE_PATH))
            return nullptr;
        cell->setTouchEnabled(true);
        if (parent)
            parent->addChild(cell);
        return cell;
    }

    // Odd and even rows have backgrounds of their own; the own row has none.
    void showBackground(int index) const;
    // An empty name shows as a stranger's.
    void showPlayerName(const std::string& name) const;
    // The guild's flag and name, or neither for a player without a guild.
    void showGuild(int guildId, int flagId, const std::string& guildName);
    // A flag that the guild table lacks shows the layout's own picture, so that a reused row never shows another
    // guild's.
    void showFlag(std::string_view picture, int flagId);

    int m_nIndex = 0;

private:
    engine::Ref<engine::SpriteFrame> m_layoutFlag;
};

class ArenaRankCellUI : public RankCellUI
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/arena_rank_cell.ccbi";
    static constexpr const char* kRiseArrow = "resource/ui/icon/icon_arena_arrow_up.png";
    static constexpr const char* kFallArrow = "resource/ui/icon/icon_arena_arrow_down.png";

    static ArenaRankCellUI* createCell(engine::Node* parent) { return create<ArenaRankCellUI>(parent); }
    void showCell(int index);

private:
    void bindController(UIMembers& members) override;
};

class FightPowerRankCellUI : public RankCellUI
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/rank_cell.ccbi";

    static FightPowerRankCellUI* createCell(engine::Node* parent) { return create<FightPowerRankCellUI>(parent); }
    void showCell(int index);

private:
    void bindController(UIMembers& members) override;
};

class GuildRankCellUI : public RankCellUI
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/arena_rank_guild_cell.ccbi";

    static GuildRankCellUI* createCell(engine::Node* parent) { return create<GuildRankCellUI>(parent); }
    // The list is the guild ranking shown, which decides between the battle power and the wealth. The own row hides
    // itself while the player is in no guild, and keeps its index.
    void showCell(int index, int list);

private:
    void _show(const ServerCorpsInfo& guild, int rank, int index, int list);
};
