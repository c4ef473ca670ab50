/*
 * Runs the rank screen with its tabs for fight power, arena and guilds, and the page of one guild
 * with its members. Opening the screen empties the lists and selects the fight-power tab; from
 * then on an empty list asks for its first page, and drawing a table's last row asks for the next.
 * Replies append their rows and end in _endLoad, which redraws the table. The four tables share
 * one set of callbacks, told apart by _listOf, and m_bLoading keeps the last row from asking again
 * while a page is awaited. Arena rows are held by CArenaDataManager, the others here.
 */
#include "screens/rank/RankUI.h"

#include "Engine/nodes/Layer.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/labels/LabelTTF.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "city/CCityBuildManager.h"
#include "city/CVisitCityManager.h"
#include "data/city/BuildConfigManager.h"
#include "data/city/BuildingTypeIds.h"
#include "data/social/CArenaConfigMgr.h"
#include "data/social/CorpsConfig.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "player/Player.h"
#include "player/arena/CArenaDataManager.h"
#include "player/friends/FriendManager.h"
#include "player/guild/ConverNetWorkMessage.h"
#include "player/guild/GuildDataManager.h"
#include "scene/models/CBuildModel.h"
#include "screens/arena/CArenaMainUI.h"
#include "screens/arena/CArenaRewardUI.h"
#include "screens/guild/GuildMemberCell.h"
#include "screens/rank/RankCells.h"
#include "ui/TipUIMgr.h"
#include "ui/dialog/CUISocialMenu.h"
#include "ui/frames/CPopWindowManager.h"
#include "ui/lists/TableParts.h"
#include "ui/widgets/CUIButton.h"

#include <algorithm>

namespace
{
constexpr int kGuildMemberListKind = 2; // The kind of member list that 2203 asks for, and 2204 echoes.
constexpr float kMilestoneRowGap = 50;
// Row indices, which count from 0: index 10 is the eleventh row, the first after the top 10.
constexpr unsigned kMilestoneRows[] = {10, 50, 100, 150, 200};

// The rows after the top 10, 50, ... stand lower, with a gap above them.
bool isMilestoneRow(unsigned index)
{
    return std::ranges::find(kMilestoneRows, index) != std::end(kMilestoneRows);
}

// Fight-power frames: 1011 carries rows of 88 bytes from offset 24, 1026 the player's own from 16.
constexpr size_t kFirstRankRow = 24;
constexpr size_t kOwnRankRow = 16;

CArenaDataManager& arena()
{
    return *CArenaDataManager::singleton();
}

int64_t ownUserId()
{
    return GetMainPlayer()->GetUserId();
}

// One plain function for each kind, so that _forgetMembersOfOtherKinds can keep them in a table as
// pointers. The cast accepts subclasses as well, and a null node is of no kind.
template <class Kind>
bool isOfKind(const engine::Node* node)
{
    return dynamic_cast<const Kind*>(node) != nullptr;
}

// Gives null for a negative index or one past the end. The pointer leads into the vector, so it
// holds only until rows are next added or cleared.
template <class Row>
const Row* rowAt(const std::vector<Row>& rows, int index)
{
    return index >= 0 && static_cast<size_t>(index) < rows.size() ? &rows[static_cast<size_t>(index)] : nullptr;
}
} // namespace

// Each field is read at a fixed offset within the record, so the order of the reads does not
// matter. The last one, rankChange, takes bytes 86 and 87, which completes the 88 bytes of a row;
// bytes 80 to 84 are not read.
MSG_RANKUSERINFO::MSG_RANKUSERINFO(const MessageReader& record)
    : name(record.text(0, 32)), guildName(record.text(32, 32)), userId(record.i64(64)), guildId(record.i32(72)),
      battlePower(record.i32(76)), guildFlagId(record.u8(85)), rankChange(record.i16(86))
{
}

RankUI::RankUI()
{
    _registerNetworkMsg();
}

// Called from the constructor and not at each opening, so replies can also arrive while the screen
// is closed. That is why each of these handlers first tests isVisible.
void RankUI::_registerNetworkMsg()
{
    NetMessage& net = *NetMessage::Instance();
    net.RegisterListener(MsgId::PowerRankingPage, this, &RankUI::_onRespFightPowerRank);
    net.RegisterListener(MsgId::OwnPowerRank, this, &RankUI::_onRespFightPowerSelfRank);
    net.RegisterListener(MsgId::PowerRankingEnd, this, &RankUI::_onRespFightPowerRankEnd);
    net.RegisterListener(MsgId::GuildList, this, &RankUI::_onRespGuildRank);
    net.RegisterListener(MsgId::GuildMembers, this, &RankUI::_onRespGuildMember);
}

// Drops members whose node is of another kind than this screen expects, by assigning null to their
// names. It has to run before the rest of bindController, which attaches taps, texts and tables to
// the same names.
void RankUI::_forgetMembersOfOtherKinds(UIMembers& members)
{
    using Kind = bool (*)(const engine::Node*);
    const Kind button = isOfKind<CUIButton>;
    const Kind bitmapLabel = isOfKind<engine::LabelBMFont>;
    const Kind layer = isOfKind<engine::Layer>;
    const Kind sprite = isOfKind<engine::Sprite>;
    const Kind nineSlice = isOfKind<engine::Scale9Sprite>;
    const std::pair<const char*, Kind> kinds[] = {
        {"m_pBtnClose", button},
        {"m_pInfoButton", button},
        {"m_pBtnArena", button},
        {"m_pBtnFightPower", button},
        {"m_pBtnGuild", button},
        {"m_pBtnGuildFightPower", button},
        {"m_pBtnGuildWealth", button},
        {"m_pBtnReturn", button},
        {"m_pBtnApply", button},
        {"m_pTextTitle", bitmapLabel},
        {"m_ptextArena", bitmapLabel},
        {"m_pTextFight", bitmapLabel},
        {"m_pTextGuild", bitmapLabel},
        {"m_pTextVictoryTimeTxt", bitmapLabel},
        {"m_pTextRewardValueTxt", bitmapLabel},
        {"m_pTextCdTimeTxt", bitmapLabel},
        {"m_pTextTabGuildFightPower", bitmapLabel},
        {"m_pTextTabGuildWealth", bitmapLabel},
        {"m_pTextApply", bitmapLabel},
        {"m_pLayerRank", layer},
        {"m_pLayerPlayer", layer},
        {"m_pLayerArena", layer},
        {"m_pLayerFightPower", layer},
        {"m_pLayerGuild", layer},
        {"m_pLayerGuildRank", layer},
        {"m_pLayerGuildInfo", layer},
        {"m_pImgGuildIcon", sprite},
        {"m_pTextGuildName", isOfKind<engine::LabelTTF>},
        {"m_pTextGuildRank", bitmapLabel},
        {"m_pTextGuildWealth", bitmapLabel},
        {"m_pTextMemberCount", bitmapLabel},
        {"m_pTextValue_4", bitmapLabel},
        {"m_pListArena", layer},
        {"m_pListFightPower", layer},
        {"m_pListGuild", layer},
        {"m_pListGuildMember", layer},
        {"m_pImgtabranklight_1", sprite},
        {"m_pImgtabrankgray_1", nineSlice},
        {"m_pImgtabranklight_2", sprite},
        {"m_pImgtabrankgray_2", nineSlice},
        {"m_pImgtabranklight_3", sprite},
        {"m_pImgtabrankgray_3", nineSlice},
        {"m_pImgfightnormal", nineSlice},
        {"m_pImgmoneynormal", nineSlice},
        {"m_pArenaRewarTitle", bitmapLabel},
    };
    // A member that is not there is left as it is; only a node that exists and fails its test is
    // replaced by null.
    const auto forgetOfOtherKind = [&members](const std::string& name, Kind kind) {
        if (const engine::Node* node = members.probe(name); node && !kind(node))
            members.assign(name, nullptr);
    };
    for (const auto& [name, kind] : kinds)
        forgetOfOtherKind(name, kind);
    // The reward members are numbered from 1, with one picture and four labels for each rank.
    for (int rank = 1; rank <= kRewardRanks; ++rank)
    {
        forgetOfOtherKind(numbered("m_pImgBuildIcon", rank), sprite);
        for (const char* label : {"m_pRewardNumTxt", "m_pRewardNameTxt", "m_pRewardTimeTxt", "m_pRewardInfoTxt"})
            forgetOfOtherKind(numbered(label, rank), bitmapLabel);
    }
}

void RankUI::bindController(UIMembers& members)
{
    _forgetMembersOfOtherKinds(members);
    closeOnTap("m_pBtnClose");
    members.onTap("m_pInfoButton", [this] {
        closeUI(true);
        CArenaRewardUI::singleton()->showUI(false);
    });
    members.onTap("m_pBtnArena", [this] { clkTab(kArenaTab); });
    members.onTap("m_pBtnFightPower", [this] { clkTab(kFightPowerTab); });
    members.onTap("m_pBtnGuild", [this] { clkTab(kGuildTab); });
    members.onTap("m_pBtnGuildFightPower", [this] { _clkGuildTab(kGuildsByFightPower); });
    members.onTap("m_pBtnGuildWealth", [this] { _clkGuildTab(kGuildsByWealth); });
    members.onTap("m_pBtnReturn", [this] { _clkGuildReturn(); });
    members.onTap("m_pBtnApply", [this] { _clkGuildApply(); });
    members.localise({"m_pTextTitle", "m_ptextArena", "m_pTextFight", "m_pTextGuild", "m_pTextVictoryTimeTxt",
                      "m_pTextRewardValueTxt", "m_pTextCdTimeTxt", "m_pTextTabGuildFightPower", "m_pTextTabGuildWealth",
                      "m_pTextApply", "m_pArenaRewarTitle"});

    // A table can come back null, so the code below tests each one before using it. The pointers
    // stored here are also what _listOf compares with to tell which list a callback is about.
    for (auto [table, host] : {std::pair{&m_pListArena, "m_pListArena"},
                               {&m_pListFightPower, "m_pListFightPower"},
                               {&m_pListGuild, "m_pListGuild"},
                               {&m_pListGuildMember, "m_pListGuildMember"}})
    {
        *table = addTable(members[host], this, CUIScrollView::Direction::Vertical);
        if (*table)
            (*table)->setDelegate(this);
    }
}

void RankUI::initControls()
{
    engine::Node* players = members().find("m_pLayerPlayer");
    // The tab serves as the row's tag, by which _showOwnRow finds it again. The own row is also
    // measured here, and its size becomes the cell size of that tab's table.
    const auto addOwnRow = [players](auto* row, int tab, engine::Size& rowSize) {
        if (!row)
            return;
        if (players)
            players->addChild(row, 0, tab);
        rowSize = row->getContentSize();
    };

    m_pSelfArenaCell = ArenaRankCellUI::createCell(nullptr);
    addOwnRow(m_pSelfArenaCell.get(), kArenaTab, m_arenaCellSize);
    m_pSelfFightPowerCell = FightPowerRankCellUI::createCell(nullptr);
    addOwnRow(m_pSelfFightPowerCell.get(), kFightPowerTab, m_fightPowerCellSize);
    m_pSelfGuildCell = GuildRankCellUI::createCell(nullptr);
    addOwnRow(m_pSelfGuildCell.get(), kGuildTab, m_guildCellSize);
    _showOwnRow(kArenaTab, false);
    _showOwnRow(kFightPowerTab, false);

    // Made only to be measured, as the member list has no own row that could give the size.
    if (const GuildMemberCell* sample = GuildMemberCell::createCell(0, nullptr))
        m_guildMemberCellSize = sample->getContentSize();

    // The guild page's flag before any guild's replaces it.
    const auto* flag = members().find<engine::Sprite>("m_pImgGuildIcon");
    m_layoutGuildFlag = flag ? flag->displayFrame() : nullptr;
}

// Brings every list back to its state before the first request. clkTab and _clkGuildTab ask the
// server only for a list that is empty, so clearing them is what makes each opening fetch new
// rows.
void RankUI::initData()
{
    arena().clearRankInfo();
    m_nFightPowerPage = 0;
    m_fightPowerRanks.clear();
    // A page still arriving from the last opening belongs to no request of this one.
    m_fightPowerPageRanks.clear();
    if (m_pListFightPower)
        m_pListFightPower->reloadData();
    m_nGuildFightPowerPage = 0;
    m_guildFightPowerRanks.clear();
    m_nGuildWealthPage = 0;
    m_guildWealthRanks.clear();
    // No guild list is chosen yet. The first visit to the guild tab sees the -1 and picks the
    // fight-power list; later visits keep the list that was chosen.
    m_nGuildTab = -1;

    members().show({"m_pLayerGuildRank", "m_pLayerPlayer"});
    member("m_pLayerGuildInfo").hide();
    // Has to come after the resets: it finds the fight-power list empty and sends the request for
    // page 1, counting up from the 0 set above.
    clkTab(kFightPowerTab);
    _showArenaRewards();
}

void RankUI::_showArenaRewards()
{
    const BuildConfigManager& buildings = *BuildConfigManager::singleton();
    for (int rank = 1; rank <= kRewardRanks; ++rank)
    {
        for (const char* caption : {"m_pRewardNumTxt", "m_pRewardTimeTxt", "m_pRewardInfoTxt"})
            member(numbered(caption, rank)).localise();

        const int buildingId = CArenaConfigMgr::singleton()->getArenaRankReward(rank);
        // A rank whose building is not in the table keeps whatever text its name label has.
        if (const BuildConfig* building = buildings.getConfig(buildingId))
            member(numbered("m_pRewardNameTxt", rank)).format(textOf(building->nameId));

        // Ranks count from 1 and the array from 0, so the model of rank 1 is element 0. The
        // reference is only cleared here, not the model taken off its host: onClose has to have
        // done that.
        engine::WeakRef<engine::Node>& model = m_pRewardBuildModel[static_cast<size_t>(rank - 1)];
        model = nullptr;
        const BuildConfigLV* level = buildings.getConfig(buildingId, /*level*/ 1);
        const Widget host = member(numbered("m_pImgBuildIcon", rank));
        if (level && host)
        {
            model = CBuildModel::createNodeFromConfig(level);
            if (model)
                host.node()->addChild(model);
        }
    }
}

// Takes the models out of the layout, as _showArenaRewards adds new ones at the next opening and
// they would otherwise stand on top of the old.
void RankUI::onClose()
{
    for (engine::WeakRef<engine::Node>& model : m_pRewardBuildModel)
    {
        if (model)
            model->removeFromParent();
        model = nullptr;
    }
}

void RankUI::clkTab(int tab)
{
    m_nTab = tab;
    // A page still awaited on the tab being left must not stop the new tab's last row from asking
    // for its own next page.
    m_bLoading = false;
    for (int each : {kFightPowerTab, kArenaTab, kGuildTab})
    {
        // The layout's pictures are numbered one above the tabs, so tab 0 lights
        // m_pImgtabranklight_1.
        member(numbered("m_pImgtabranklight_", each + 1)).setVisible(each == tab);
        member(numbered("m_pImgtabrankgray_", each + 1)).setVisible(each != tab);
    }
    member("m_pLayerArena").setVisible(tab == kArenaTab);
    _showOwnRow(kArenaTab, tab == kArenaTab);
    member("m_pLayerFightPower").setVisible(tab == kFightPowerTab);
    _showOwnRow(kFightPowerTab, tab == kFightPowerTab);
    member("m_pLayerGuild").setVisible(tab == kGuildTab);
    _showOwnRow(kGuildTab, tab == kGuildTab && GuildDataManager::singleton()->playerHaveGuild());
    member("m_pLayerPlayer").show();

    if (tab == kGuildTab)
    {
        // Leaves the page of a single guild, so the tab opens on the ranking even if a guild was
        // being viewed when it was left.
        _clkGuildReturn();
        if (m_nGuildTab == -1)
            _clkGuildTab(kGuildsByFightPower);
    }
    else if (tab == kArenaTab && arena().getRankCount() == 0)
    {
        // While the first page is awaited, the own row shows only if it has been filled before:
        // its index is 0 until showCell is called with kOwnRow.
        _showOwnRow(kArenaTab, m_pSelfArenaCell && m_pSelfArenaCell->getIndex() != 0);
        arena().sendArenaRankRequest(1);
    }
    else if (tab == kFightPowerTab && m_fightPowerRanks.empty())
    {
        _showOwnRow(kFightPowerTab, m_pSelfFightPowerCell && m_pSelfFightPowerCell->getIndex() != 0);
        _reqFightPowerRank();
    }
}

// Looks the row up by its tag, which is the tab. Nothing happens if the layout lacks the layer or
// the row could not be made.
void RankUI::_showOwnRow(int tab, bool visible) const
{
    if (const engine::Node* players = members().probe("m_pLayerPlayer"))
    {
        if (engine::Node* row = players->getChildByTag(tab))
            row->setVisible(visible);
    }
}

// The list is stored first, because reloadData below calls back into this class, where the number
// of rows and their contents depend on m_nGuildTab.
void RankUI::_clkGuildTab(int list)
{
    m_nGuildTab = list;
    m_bLoading = false;
    if (m_pSelfGuildCell)
        m_pSelfGuildCell->showCell(kOwnRow, list);
    member("m_pBtnGuildFightPower").setGray(list != kGuildsByFightPower);
    member("m_pBtnGuildWealth").setGray(list != kGuildsByWealth);
    member("m_pImgfightnormal").setVisible(list == kGuildsByFightPower);
    member("m_pImgmoneynormal").setVisible(list == kGuildsByWealth);
    if (m_pListGuild)
        m_pListGuild->reloadData();
    // Only the first visit to a list in an opening asks here. Going back to it shows the rows
    // already held, and further pages come from the table's last row.
    if (_guildRanks(list).empty())
        _reqGuildRank(list);
}

// The arena's rows are in CArenaDataManager already, so there is nothing to append: ending the
// load and redrawing the table is enough.
void RankUI::refreshArenaRank()
{
    if (isVisible())
        _endLoad(List::Arena);
}

void RankUI::refreshSelfArenaRank(int)
{
    if (!isVisible() || !m_pSelfArenaCell)
        return;
    // The row is filled on any tab but made visible only on its own. With a record at hand,
    // showCell does not change the own row's visibility, so the test below decides.
    m_pSelfArenaCell->showCell(kOwnRow);
    if (m_nTab == kArenaTab)
        _showOwnRow(kArenaTab, true);
}

// For kOwnRow the result is never null: before the server has sent the own record, it points to
// the one this screen was made with or last received.
const MSG_RANKUSERINFO* RankUI::getFightPowerRankInfo(int index) const
{
    return index == kOwnRow ? &m_selfFightPowerInfo : rowAt(m_fightPowerRanks, index);
}

// Has no case for the own row, which GuildRankCellUI fills from GuildDataManager instead.
const ServerCorpsInfo* RankUI::getGuildRankInfo(int index, int list) const
{
    return rowAt(_guildRanks(list), index);
}

// Any value other than kGuildsByFightPower means the wealth list, and so does the -1 of a screen
// where no list has been chosen.
std::vector<ServerCorpsInfo>& RankUI::_guildRanks(int list)
{
    return list != kGuildsByFightPower ? m_guildWealthRanks : m_guildFightPowerRanks;
}

const std::vector<ServerCorpsInfo>& RankUI::_guildRanks(int list) const
{
    return list != kGuildsByFightPower ? m_guildWealthRanks : m_guildFightPowerRanks;
}

RankUI::List RankUI::_listOf(const CUITableView* table) const
{
    // Tested first, since a null table would otherwise match the first list whose own table is
    // missing from the layout.
    if (!table)
        return List::None;
    if (table == m_pListArena)
        return List::Arena;
    if (table == m_pListFightPower)
        return List::FightPower;
    if (table == m_pListGuild)
        return List::Guilds;
    return table == m_pListGuildMember ? List::Members : List::None;
}

CUITableView* RankUI::_table(List list) const
{
    switch (list)
    {
    case List::Arena:
        return m_pListArena;
    case List::FightPower:
        return m_pListFightPower;
    case List::Guilds:
        return m_pListGuild;
    case List::Members:
        return m_pListGuildMember;
    default:
        return nullptr;
    }
}

unsigned RankUI::numberOfCellsInTableView(CUITableView* table)
{
    switch (_listOf(table))
    {
    case List::Arena:
        // A negative count is raised to 0, as the cast would turn -1 into a row count of over four
        // billion.
        return static_cast<unsigned>(std::max(arena().getRankCount(), 0));
    case List::FightPower:
        return static_cast<unsigned>(m_fightPowerRanks.size());
    case List::Guilds:
        return static_cast<unsigned>(_guildRanks(m_nGuildTab).size());
    case List::Members:
        return static_cast<unsigned>(m_guildMembers.size());
    default:
        return 0;
    }
}

engine::Size RankUI::cellSizeForTable(CUITableView* table)
{
    switch (_listOf(table))
    {
    case List::Arena:
        return m_arenaCellSize;
    case List::FightPower:
        return m_fightPowerCellSize;
    case List::Guilds:
        return m_guildCellSize;
    case List::Members:
        return m_guildMemberCellSize;
    default:
        return {};
    }
}

// The gap is made by a taller cell, not by an extra row: index 9 has the plain row height, index
// 10 has 50 more. Indices therefore stay the same as those of the lists.
engine::Size RankUI::tableCellSizeForIndex(CUITableView* table, unsigned index)
{
    engine::Size size = cellSizeForTable(table);
    if (_listOf(table) != List::None && isMilestoneRow(index))
        size.height += kMilestoneRowGap;
    return size;
}

// Tags the row inside its table cell, so that filling and touching can find it. Guilds and members
// share a tag, which works because each table reuses its own cells.
int RankUI::_rowTag(List list)
{
    switch (list)
    {
    case List::Arena:
        return kArenaTab;
    case List::FightPower:
        return kFightPowerTab;
    default:
        return kGuildTab;
    }
}

// Takes a used cell if the table has one, otherwise makes a cell with a new row in it, then fills
// the row for this index. A cell is returned even when the index is past the rows or the row's
// layout could not be read; it is just not filled.
CUITableViewCell* RankUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    const List list = _listOf(table);
    const unsigned count = numberOfCellsInTableView(table);
    CUITableViewCell* cell = table->dequeueCell();
    if (!cell)
    {
        cell = CUITableViewCell::create();
        if (engine::Node* row = _createRow(list, index))
            cell->addChild(row, 0, _rowTag(list));
    }
    // The rows may have changed since the table counted them.
    if (index < count)
        _fillRow(list, cell->getChildByTag(_rowTag(list)), index);
    // With 20 rows held, drawing index 19 asks for the next page. The last row can be drawn again
    // before the reply is in, so m_bLoading holds back a second request.
    if (index + 1 == count && !m_bLoading && _hasMoreRows(list))
        _beginLoad(list);
    return cell;
}

engine::Node* RankUI::_createRow(List list, unsigned index)
{
    switch (list)
    {
    case List::Arena:
        return ArenaRankCellUI::createCell(nullptr);
    case List::FightPower:
        return FightPowerRankCellUI::createCell(nullptr);
    case List::Guilds:
        return GuildRankCellUI::createCell(nullptr);
    case List::Members:
        return GuildMemberCell::createCell(static_cast<int>(index), nullptr);
    default:
        return nullptr;
    }
}

// The row must be of the class that belongs to the list. A null row fails every cast, so a cell
// without a row is passed over.
void RankUI::_fillRow(List list, engine::Node* row, unsigned index)
{
    const int shown = static_cast<int>(index);
    if (auto* player = dynamic_cast<ArenaRankCellUI*>(row); player && list == List::Arena)
        player->showCell(shown);
    else if (auto* ranked = dynamic_cast<FightPowerRankCellUI*>(row); ranked && list == List::FightPower)
        ranked->showCell(shown);
    else if (auto* guild = dynamic_cast<GuildRankCellUI*>(row); guild && list == List::Guilds)
        guild->showCell(shown, m_nGuildTab);
    else if (auto* member = dynamic_cast<GuildMemberCell*>(row); member && list == List::Members)
        member->setGuildMemberInfo(shown, rowAt(m_guildMembers, shown));
}

// For the lists kept here, the total from the server is compared with the rows held: 20 rows of 45
// mean more to come, 45 of 45 do not. A negative total counts as 0, because as a size_t it would
// be huge and the requests would not stop.
bool RankUI::_hasMoreRows(List list) const
{
    switch (list)
    {
    case List::Arena:
        return arena().hasLoadEnd();
    case List::FightPower:
        return static_cast<size_t>(std::max(m_nFightPowerTotal, 0)) > m_fightPowerRanks.size();
    case List::Guilds:
        return _guildRanks(m_nGuildTab).size() < static_cast<size_t>(std::max(m_nGuildTotal, 0));
    case List::Members:
        return static_cast<size_t>(std::max(m_nGuildMemberTotal, 0)) > m_guildMembers.size();
    default:
        return false;
    }
}

// Sets the flag that _endLoad clears when the page is in; changing the tab or the guild list, or
// opening or leaving a guild's page, clears it too. First pages are asked for without coming
// through here, since an empty table has no last row that could ask again.
void RankUI::_beginLoad(List list)
{
    m_bLoading = true;
    switch (list)
    {
    case List::Arena:
        return arena().sendArenaRankRequest(-1);
    case List::FightPower:
        return _reqFightPowerRank();
    case List::Guilds:
        return _reqGuildRank(m_nGuildTab);
    case List::Members:
        return _reqGuildMember();
    default:
        return;
    }
}

void RankUI::_endLoad(List list)
{
    // Cleared before the reload, not after: redrawing may show the last row again, and with the
    // flag still set that row could not ask for the page after this one.
    m_bLoading = false;
    _reloadKeepOffset(_table(list));
}

void RankUI::_reloadKeepOffset(CUITableView* table)
{
    if (table)
        table->reloadDataKeepingRows();
}

// Goes by the index that the touched row itself was filled with and looks the record up again. If
// the record is no longer there, the touch does nothing.
void RankUI::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    const List list = _listOf(table);
    engine::Node* row = cell ? cell->getChildByTag(_rowTag(list)) : nullptr;
    switch (list)
    {
    case List::Arena:
        if (const auto* shown = dynamic_cast<ArenaRankCellUI*>(row))
        {
            if (const MSG_ARENAUSERINFO* player = arena().getRankInfo(shown->getIndex()))
                _pickPlayer(player->userId, cell, m_arenaCellSize);
        }
        break;
    case List::FightPower:
        if (const auto* shown = dynamic_cast<FightPowerRankCellUI*>(row))
        {
            if (const MSG_RANKUSERINFO* player = rowAt(m_fightPowerRanks, shown->getIndex()))
                _pickPlayer(player->userId, cell, m_fightPowerCellSize);
        }
        break;
    case List::Guilds:
        if (const auto* shown = dynamic_cast<GuildRankCellUI*>(row))
            _showGuildInfo(shown->getIndex());
        break;
    case List::Members:
        if (const auto* shown = dynamic_cast<GuildMemberCell*>(row))
        {
            if (const ServerGuildMemberInfo* player = rowAt(m_guildMembers, shown->getIndex()))
                _pickPlayer(player->userId, cell, m_guildMemberCellSize);
        }
        break;
    default:
        break;
    }
}

// The entries of the menu carry no player of their own but act on m_nSelectPlayerID, so it is set
// before the menu opens.
void RankUI::_pickPlayer(int64_t userId, CUITableViewCell* cell, const engine::Size& rowSize)
{
    m_nSelectPlayerID = userId;
    _showMenu(cell, rowSize);
}

void RankUI::_showGuildInfo(int row)
{
    const ServerCorpsInfo* guild = getGuildRankInfo(row, m_nGuildTab);
    if (!guild)
        return;
    // An awaited page of the guild ranking must not block the paging of the member list.
    m_bLoading = false;
    members().hide(
        {"m_pTextTitle", "m_pLayerGuildRank", "m_pLayerPlayer", "m_pBtnGuildFightPower", "m_pBtnGuildWealth"});
    member("m_pLayerGuildInfo").show();

    member("m_pTextGuildName").setText(SSString(guild->name));
    member("m_pTextGuildRank").setTextKey("o_clanrank_name", guild->figure);
    member("m_pTextGuildWealth").setTextKey("o_clanrank_name", guild->funds);
    member("m_pTextMemberCount").setTextKey("g_pbuy_ownspace", guild->memberCount, guild->memberMax);
    member("m_pTextValue_4").setTextKey("g_oclan_clanid", guild->guildId);
    if (auto* icon = members().find<engine::Sprite>("m_pImgGuildIcon"))
    {
        if (const CorpFlagInfo* flag = CorpsConfig::singleton()->getCorpFlagInfoByID(guild->flagId))
            Widget(icon).setPicture(flag->imageIcon);
        else if (m_layoutGuildFlag)
            // Mended: the layout's own picture rather than the flag of the guild shown before.
            icon->setDisplayFrame(m_layoutGuildFlag);
    }
    // Hidden on the page of the player's own guild.
    member("m_pBtnApply").setVisible(guild->guildId != GuildDataManager::singleton()->getPlayerGuildInfo().guildId);

    // The request at the end reads the guild and the page number from these members, so both are
    // set before it. The old members are cleared and the table reloaded at once, so that the guild
    // shown before does not lend its members to this page until the reply comes.
    m_nSelectGuildID = guild->guildId;
    m_guildMembers.clear();
    if (m_pListGuildMember)
        m_pListGuildMember->reloadData();
    m_nGuildMemberTotal = 0;
    m_nGuildMemberPage = 0;
    _reqGuildMember();
}

// Shows again the same five members that _showGuildInfo hides. The ranking's rows are kept all the
// while, so nothing is asked for or reloaded.
void RankUI::_clkGuildReturn()
{
    m_bLoading = false;
    members().show(
        {"m_pTextTitle", "m_pLayerGuildRank", "m_pLayerPlayer", "m_pBtnGuildFightPower", "m_pBtnGuildWealth"});
    member("m_pLayerGuildInfo").hide();
}

void RankUI::_clkGuildApply()
{
    _reqApplyGuild();
}

// Checks what can be known without the server, in this order: a player who has a guild, or a city
// without a guild building, gets a tip and nothing is sent. Without a city at all it ends with no
// tip.
void RankUI::_reqApplyGuild()
{
    if (GuildDataManager::singleton()->playerHaveGuild())
    {
        TipUIMgr::singleton()->showSystemTip("g_join_hint_fail_hadclan");
        return;
    }
    const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    if (!city)
        return;
    const std::vector<int>* guildHalls = city->getIdxListByTypeID(building_type::kGuild);
    if (!guildHalls || guildHalls->empty())
    {
        TipUIMgr::singleton()->showSystemTip("g_join_hint_fail_nonebuild");
        return;
    }
    // In the frame of 24 bytes the player's id takes bytes 8 to 15 and the guild's id bytes 16 to
    // 19.
    MessageWriter(MsgId::ApplyToGuild, 24).i64(8, ownUserId()).i32(16, m_nSelectGuildID).send();
}

void RankUI::_showMenu(CUITableViewCell* cell, const engine::Size& rowSize)
{
    engine::Node* layer = members().find("m_pLayerRank");
    if (!cell || !layer)
        return;
    const CUISocialMenu::Entries entries = {
        {localised("g_see_box_btn_joinfriend"), [this] { _clkMenuAddFriend(); }},
        {localised("g_see_box_btn_visit"), [this] { _clkMenuVisitFriend(); }},
    };
    CUISocialMenu* menu = CUISocialMenu::create(entries);
    // Kept so that _autoRemoveMenu can take the menu away after its button has been handled.
    m_pMenu = menu;
    layer->addChild(menu);
    // Centred on the point at a third of the row's width and half its height.
    const engine::Size half = menu->getContentSize() * 0.5f;
    // The cell and the layer have different origins, so the point goes through world coordinates.
    // With a row of 600 by 90 and a menu of 200 by 100, the centre is at 200, 45 in the cell, and
    // the menu's corner 100 to the left of it and 50 below.
    const engine::Point centre = cell->convertToWorldSpace({rowSize.width / 3, rowSize.height / 2});
    menu->setPosition(layer->convertToNodeSpace({centre.x - half.width, centre.y - half.height}));
}

void RankUI::_clkMenuAddFriend()
{
    FriendManager::singleton()->addFriend(m_nSelectPlayerID);
    // Later, as the menu is still handling its button.
    DelayCaller::callOnce([this](int argument) { _autoRemoveMenu(argument); }, /*delayMs*/ 1);
}

// Drops the reference along with the menu, so a second call finds nothing to remove. The argument
// of the delayed call is not used.
void RankUI::_autoRemoveMenu(int)
{
    if (m_pMenu)
        m_pMenu->removeFromParent();
    m_pMenu = nullptr;
}

// The rank screen closes, and so does the arena lobby if it is open. Only a lobby that was open is
// registered for ReturnHome; the early return leaves out one that was not.
void RankUI::_clkMenuVisitFriend()
{
    CVisitCityManager::singleton()->reqVisit(m_nSelectPlayerID, /*venue*/ 0);
    closeUI(true);
    CArenaMainUI* arenaLobby = CArenaMainUI::singleton();
    if (!arenaLobby->isVisible())
        return;
    arenaLobby->closeUI(false);
    CPopWindowManager::singleton()->regObserverByEvent(E_EVENT_POP::ReturnHome, arenaLobby);
}

void RankUI::_reqFightPowerRank()
{
    // The page that is arriving stays: it is emptied when it has been taken, and pages are counted from 1.
    MessageWriter(MsgId::GetPowerRanking, 24).i64(8, ownUserId()).i32(16, ++m_nFightPowerPage).send();
}

// Guild pages count from 0, unlike those of the fight-power ranking: the first request sends 0 and
// leaves 1 for the next. Each list has a page counter of its own, so changing between the two does
// not lose the place in either.
void RankUI::_reqGuildRank(int list)
{
    int& page = list == kGuildsByFightPower ? m_nGuildFightPowerPage : m_nGuildWealthPage;
    MessageWriter(MsgId::GetGuildList, 56).i64(8, ownUserId()).i32(16, list).i32(20, page++).send();
}

// Pages count from 0 here as well, and _showGuildInfo starts them again for each guild. The
// guild's id goes along, and the reply's id is compared with it.
void RankUI::_reqGuildMember()
{
    MessageWriter(MsgId::GetGuildMembers, 32)
        .i64(8, ownUserId())
        .i32(16, m_nGuildMemberPage++)
        .i32(20, m_nSelectGuildID)
        .i32(24, kGuildMemberListKind)
        .send();
}

// The replies are taken on any tab, so that no page that was asked for is lost while another is shown.

void RankUI::_onRespFightPowerRank(const char* frame)
{
    if (!frame || !isVisible())
        return;
    // The frame has its row count at offset 16 and its first row at 24, so the second starts at
    // 112. The rows are gathered apart from the list until the closing message moves them over, so
    // the table does not see a page that is only partly in.
    const MessageReader msg(frame);
    for (const MessageReader row : msg.records(kFirstRankRow, MSG_RANKUSERINFO::kWireSize, msg.i32(16)))
        m_fightPowerPageRanks.emplace_back(row);
}

void RankUI::_onRespFightPowerSelfRank(const char* frame)
{
    if (!frame || !isVisible())
        return;
    const MessageReader msg(frame);
    // Rank and record are both stored before showCell, which reads them back through this screen.
    // The record takes the 88 bytes from offset 16, and the rank stands apart from it at offset 4.
    m_nSelfFightPowerRank = msg.i32(4);
    m_selfFightPowerInfo = MSG_RANKUSERINFO(msg.part(kOwnRankRow, MSG_RANKUSERINFO::kWireSize));
    if (!m_pSelfFightPowerCell)
        return;
    m_pSelfFightPowerCell->showCell(kOwnRow);
    if (m_nTab == kFightPowerTab)
        _showOwnRow(kFightPowerTab, true);
}

void RankUI::_onRespFightPowerRankEnd(const char* frame)
{
    if (!frame || !isVisible())
        return;
    // The total has to be stored before _endLoad, because the redrawn last row compares it with
    // the rows held to decide on another request.
    m_nFightPowerTotal = MessageReader(frame).i32(16);
    m_fightPowerRanks.insert(m_fightPowerRanks.end(), m_fightPowerPageRanks.begin(), m_fightPowerPageRanks.end());
    // Emptied here rather than at each request, so that two pages asked for at once are both taken once.
    m_fightPowerPageRanks.clear();
    _endLoad(List::FightPower);
}

void RankUI::_onRespGuildRank(const char* frame)
{
    if (!frame || !isVisible())
        return;
    MSG_RESP_RANKCONSORTIA page;
    ConverNetWorkMessage::convertRespRankConsortia(frame, page);
    // The other kinds are the guild list dialog's.
    if (page.kind != kGuildsByFightPower && page.kind != kGuildsByWealth)
        return;
    m_nGuildTotal = page.figure;
    // The rows go to the list that the reply names, not to the one on show: a page by fight power
    // that arrives after a change to wealth still lands in its own list.
    std::vector<ServerCorpsInfo>& rows = _guildRanks(page.kind);
    rows.insert(rows.end(), page.guilds.begin(), page.guilds.end());
    _endLoad(List::Guilds);
}

void RankUI::_onRespGuildMember(const char* frame)
{
    // Unlike the other replies, this one is taken only while a guild's page is open. A page
    // dropped here is not missed, since every opening of a guild clears the members and starts
    // again at page 0.
    if (!frame || !isVisible() || m_nTab != kGuildTab || !member("m_pLayerGuildInfo").isVisible())
        return;
    MSG_RESP_CONSORTIAMEMBER page;
    ConverNetWorkMessage::convertRespConsortiaMember(frame, page);
    // A late page of a guild that was shown before.
    if (page.guildId != m_nSelectGuildID)
        return;
    // Set ahead of _endLoad for the same reason as the fight-power total: the redraw may ask
    // whether more members are to come.
    m_nGuildMemberTotal = page.figure;
    m_guildMembers.insert(m_guildMembers.end(), page.members.begin(), page.members.end());
    _endLoad(List::Members);
}
