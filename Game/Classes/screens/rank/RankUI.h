// The rank screen: players by battle power, the arena ranking, and guilds by battle power or by wealth, each beside the
// player's own place. The server sends every ranking page by page, and a list asks for the next page when it shows its
// last row. A guild opens onto a page of its own with its members; a player opens a menu to befriend or visit him.
// The screen keeps the battle-power and guild rankings itself; CArenaDataManager keeps the arena's and calls it back.
#pragma once

#include "Engine/base/Ref.h"
#include "Engine/base/WeakRef.h"
#include "Engine/graphics/SpriteFrame.h"
#include "player/guild/GuildRecords.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ArenaRankCellUI;
class CUISocialMenu;
class FightPowerRankCellUI;
class GuildRankCellUI;
class MessageReader;

// One player of the battle-power ranking, as 1011 and 1026 carry him.
struct MSG_RANKUSERINFO
{
    static constexpr size_t kWireSize = 88;

    MSG_RANKUSERINFO() = default;
    explicit MSG_RANKUSERINFO(const MessageReader& record);

    std::string name;
    std::string guildName;
    int64_t userId = 0;
    int guildId = -1; // Above 0 for a member of a guild.
    int battlePower = 0;
    int guildFlagId = 0;
    int rankChange = -1;
};

class RankUI : public UIDialog<RankUI>, public CUITableViewDelegate, public CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/arena_rank.ccbi";

    // The tabs, and the own row of each is tagged with its number.
    static constexpr int kFightPowerTab = 0;
    static constexpr int kArenaTab = 1;
    static constexpr int kGuildTab = 2;
    // The two guild rankings.
    static constexpr int kGuildsByFightPower = 0;
    static constexpr int kGuildsByWealth = 1;
    static constexpr int kOwnRow = -1;

    RankUI();

    // Shows the tab, and asks for its first page if its list is empty.
    void clkTab(int tab);

    // For CArenaDataManager: arena rows, or the player's own arena row, have arrived. Nothing happens while closed.
    void refreshArenaRank();
    void refreshSelfArenaRank(int seasonSecondsLeft);

    // For the rows: null for an index that has no row; kOwnRow is the player's own entry.
    const MSG_RANKUSERINFO* getFightPowerRankInfo(int index) const;
    const ServerCorpsInfo* getGuildRankInfo(int index, int list) const;
    int getSelfFightPowerRank() const { return m_nSelfFightPowerRank; }

    void scrollViewDidScroll(CUIScrollView*) override {}
    void scrollViewDidZoom(CUIScrollView*) override {}
    unsigned numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned index) override;
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

private:
    enum class List
    {
        None,
        Arena,
        FightPower,
        Guilds,
        Members
    };

    static constexpr int kRewardRanks = 4;

    // A node under a member's name but of another kind than the screen's counts as missing.
    static void _forgetMembersOfOtherKinds(UIMembers& members);
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;
    void onClose() override;

    void _showArenaRewards();
    void _showOwnRow(int tab, bool visible) const;

    void _clkGuildTab(int list);
    void _showGuildInfo(int row);
    void _clkGuildReturn();
    void _clkGuildApply();
    void _reqApplyGuild();

    engine::Node* _createRow(List list, unsigned index);
    void _fillRow(List list, engine::Node* row, unsigned index);
    void _pickPlayer(int64_t userId, CUITableViewCell* cell, const engine::Size& rowSize);
    void _showMenu(CUITableViewCell* cell, const engine::Size& rowSize);
    void _clkMenuAddFriend();
    void _clkMenuVisitFriend();
    void _autoRemoveMenu(int);

    void _registerNetworkMsg();
    void _reqFightPowerRank();
    void _reqGuildRank(int list);
    void _reqGuildMember();
    void _onRespFightPowerRank(const char* frame);
    void _onRespFightPowerSelfRank(const char* frame);
    void _onRespFightPowerRankEnd(const char* frame);
    void _onRespGuildRank(const char* frame);
    void _onRespGuildMember(const char* frame);

    // The row in a table cell is its child with the tag of the list's tab.
    static int _rowTag(List list);
    List _listOf(const CUITableView* table) const;
    CUITableView* _table(List list) const;
    bool _hasMoreRows(List list) const;
    std::vector<ServerCorpsInfo>& _guildRanks(int list);
    const std::vector<ServerCorpsInfo>& _guildRanks(int list) const;
    void _beginLoad(List list);
    void _endLoad(List list);
    void _reloadKeepOffset(CUITableView* table);

    int m_nTab = -1;
    int m_nGuildTab = -1;
    bool m_bLoading = false; // A next page that a list asked for is on its way.
    int64_t m_nSelectPlayerID = -1;
    engine::WeakRef<CUISocialMenu> m_pMenu;

    int m_nFightPowerPage = 0; // The last page asked for, from 1.
    int m_nFightPowerTotal = 0;
    int m_nSelfFightPowerRank = 0;
    MSG_RANKUSERINFO m_selfFightPowerInfo;
    std::vector<MSG_RANKUSERINFO> m_fightPowerRanks;
    std::vector<MSG_RANKUSERINFO> m_fightPowerPageRanks; // Of the page that is arriving.

    // The next pages to ask for, from 0.
    int m_nGuildFightPowerPage = 0;
    int m_nGuildWealthPage = 0;
    int m_nGuildMemberPage = 0;
    int m_nGuildTotal = 0;
    int m_nGuildMemberTotal = 0;
    std::vector<ServerCorpsInfo> m_guildFightPowerRanks;
    std::vector<ServerCorpsInfo> m_guildWealthRanks;
    std::vector<ServerGuildMemberInfo> m_guildMembers;
    int m_nSelectGuildID = 0;

    engine::WeakRef<ArenaRankCellUI> m_pSelfArenaCell;
    engine::WeakRef<FightPowerRankCellUI> m_pSelfFightPowerCell;
    engine::WeakRef<GuildRankCellUI> m_pSelfGuildCell;

    engine::WeakRef<CUITableView> m_pListArena;
    engine::WeakRef<CUITableView> m_pListFightPower;
    engine::WeakRef<CUITableView> m_pListGuild;
    engine::WeakRef<CUITableView> m_pListGuildMember;
    std::array<engine::WeakRef<engine::Node>, kRewardRanks> m_pRewardBuildModel;

    engine::Size m_arenaCellSize;
    engine::Size m_fightPowerCellSize;
    engine::Size m_guildCellSize;
    engine::Size m_guildMemberCellSize;
    engine::Ref<engine::SpriteFrame> m_layoutGuildFlag;
};
