/*
 * Runs the invasion screen: opening it, taps and the countdown send requests, and the replies fill
 * the fields that the refresh methods and the two tables read. bindController groups the level ids
 * into chapters and makes the tables, initControls measures their cells, and initData sends the
 * first requests. Both tables take their rows from this object, which answers by m_nTab, so the
 * tab has to be set before a table reloads. The listeners last from construction to destruction,
 * so replies are handled without a layout too.
 */
#include "screens/invasion/MonsterInvadeUI.h"

#include "core/Helpers.h"
#include "core/Log.h"
#include "core/SSTimer.h"
#include "data/world/InvadeConfigMgr.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "screens/invasion/MonsterInvadeCells.h"

#include <algorithm>
#include <optional>

namespace
{
// Of a chapter button, the mark that it is the chosen one.
constexpr int kChapterMarkTag = 2;
// The same tag as the first level cell of a chapter row, so the type of the child with tag 0 tells
// which kind of row a recycled one was.
constexpr int kChallengeCellTag = 0;
constexpr int kLevelsPerChapter = 100;
constexpr size_t kRankItemSize = 48;
constexpr size_t kRankNameSize = 36;
// A step is due when more than 999 ms have passed, so after 1000 ms or more.
constexpr uint32_t kStepMs = 999;

const InvadeConfig* levelOf(int id)
{
    return InvadeConfigMgr::singleton()->getInvadeConfig(id);
}

// The count is at byte 4 and the records begin at byte first. The name fills a record to its end:
// 12 + 36 = 48 bytes.
std::vector<InvadeRankItem> readRanking(const MessageReader& msg, size_t first)
{
    std::vector<InvadeRankItem> ranking;
    for (const MessageReader record : msg.records(first, kRankItemSize, msg.i32(4)))
        ranking.push_back({.value = record.i32(8), .name = record.text(12, kRankNameSize)});
    return ranking;
}
} // namespace

uint32_t MonsterInvadeUI::s_nLastTick = 0;

MonsterInvadeUI::MonsterInvadeUI()
{
    _registerNetworkMsg();
}

MonsterInvadeUI::~MonsterInvadeUI()
{
    // The listeners were registered with this object's address, so they must go before it does.
    if (NetMessage* net = NetMessage::Instance())
        net->UnregisterListener(this);
}

void MonsterInvadeUI::_registerNetworkMsg()
{
    NetMessage* net = NetMessage::Instance();
    if (!net)
    {
        LOG_WARNING("net work manager does not exist, OrbitMapManager create failed");
        return;
    }
    net->RegisterListener(MsgId::Invasion, this, &MonsterInvadeUI::_onRespInvadeInfo);
    net->RegisterListener(MsgId::InvasionRanking, this, &MonsterInvadeUI::_onRespChallengeRank);
    net->RegisterListener(MsgId::InvasionLevelRanking, this, &MonsterInvadeUI::_onRespSubLevelRank);
    net->RegisterListener(MsgId::RestoredChallenge, this, &MonsterInvadeUI::_onRespAddChallenge);
}

void MonsterInvadeUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    members.onTap("m_pBtnChallenge", [this] { _clkTab(kChallengeTab); });
    members.onTap("m_pBtnRank", [this] { _clkTab(kRankTab); });

    // A chapter holds the levels of one hundred.
    m_vecChapterLevels.clear();
    m_vecChapterButtons.clear();
    // Empty at first, so that the first id opens a chapter whatever its number.
    std::optional<int> lastChapter;
    for (const auto& [id, level] : InvadeConfigMgr::singleton()->getAllInvadeConfig())
    {
        // Ids 101, 102 and 201 give the chapters {101, 102} and {201}. The ids of one hundred must
        // follow one another, or their chapter would be split.
        if (lastChapter != id / kLevelsPerChapter)
            m_vecChapterLevels.emplace_back();
        lastChapter = id / kLevelsPerChapter;
        m_vecChapterLevels.back().push_back(id);
    }
    for (int index = 0; index < static_cast<int>(m_vecChapterLevels.size()); ++index)
    {
        auto* button = members.find<CUIButton>(numbered("m_pBtnChapter_", index + 1));
        if (button)
        {
            members.onTap(button, [this, index] { _clkLevel(index); });
            button->setZoomOnTouchDown(false);
            Widget(button->getChildByTag(kChapterMarkTag)).hide();
        }
        // A missing button is stored as null, so that an index means the same chapter in both
        // vectors.
        m_vecChapterButtons.emplace_back(button);
    }
    members.onTap("m_pBtnBigen", [this] { _clkStart(); });

    const std::pair<const char*, const char*> labels[] = {
        {"m_paTextTitle", "f_i_title"}, {"m_pTextChallenge", "f_i_title1"}, {"m_pTextRank", "f_i_title2"},
        {"m_pTextBigen", "f_i_begin"},  {"m_pTextInfo", "f_i_text"},        {"m_pTextChapterId", "f_i_nowcus"}};
    for (const auto& [name, key] : labels)
        member(name).setTextKey(key);

    // The table fills its holder and has this object as both data source and delegate. Without a
    // holder there is no table, so the methods that use one check for it.
    const auto makeList = [this, &members](const char* holderName) -> CUITableView* {
        engine::Node* holder = members.find(holderName);
        if (!holder)
            return nullptr;
        CUITableView* table = CUITableView::create(this, holder->getContentSize());
        table->setDirection(CUIScrollView::Direction::Vertical);
        table->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
        table->setDelegate(this);
        holder->addChild(table);
        return table;
    };
    m_pChallengeTable = makeList("m_pListViewRankTop");
    m_pLevelTable = makeList("m_pListViewChallenge");
    // The cell of the layout before is gone with it.
    m_pSelLevelCell.reset();
}

void MonsterInvadeUI::initControls()
{
    // The measuring cells are autoreleased: they go by themselves.
    if (const MonsterInvadeChallengeCell* challenge = MonsterInvadeChallengeCell::createCell())
    {
        m_sizeChallengeCell = challenge->getContentSize();
        if (const MonsterInvadeRankCell* level = MonsterInvadeRankCell::createCell())
            m_sizeLevelRow = level->getCellSize();
    }
    // The data source answers by tab: with the challengers' tab set, the level table would load
    // the rows of the ranking.
    m_nTab = kRankTab;
    if (m_pLevelTable)
        m_pLevelTable->reloadData();
    member("m_pTextTimer").hide();
    GameLogic::singleton()->AddRunner(this);
}

void MonsterInvadeUI::initData()
{
    _reqInvadeInfo();
    _clkTab(kChallengeTab);
}

const InvadeRankItem* MonsterInvadeUI::getChallengeCellInfo(int index) const
{
    // The pointer goes into m_vecChallengeRank and is lost when the next ranking replaces it, so
    // it is not to be kept.
    return index >= 0 && index < static_cast<int>(m_vecChallengeRank.size()) ? &m_vecChallengeRank[index] : nullptr;
}

void MonsterInvadeUI::_clkTab(int tab)
{
    m_nTab = tab;
    member("m_pBtnChallenge").setGray(tab != kChallengeTab);
    member("m_pBtnRank").setGray(tab != kRankTab);
    // The layers are named the other way round from the tabs: m_pLayerRank belongs to
    // kChallengeTab and m_pLayerChallenge to kRankTab.
    member("m_pLayerRank").setVisible(tab == kChallengeTab);
    member("m_pLayerChallenge").setVisible(tab == kRankTab);
    if (tab == kChallengeTab)
        return _reqChallengeRank();
    if (m_nSelLevelId != 0)
        return _reqSubLevelRank();
    // No level is chosen yet, so the first cell of the first row is taken as if tapped, and
    // clkSubLevel sends the request. _chapterRow gave that cell the tag 0.
    CUITableViewCell* row = m_pLevelTable ? m_pLevelTable->cellAtIndex(0) : nullptr;
    if (auto* first = row ? dynamic_cast<MonsterInvadeRankCell*>(row->getChildByTag(0)) : nullptr)
        clkSubLevel(first);
}

void MonsterInvadeUI::_clkLevel(int index)
{
    // A current level of 305 opens the indices 0 to 2. Before the first reply it is 0, so no
    // chapter can be chosen.
    if (index < 0 || index >= m_nCurLevelId / kLevelsPerChapter ||
        index >= static_cast<int>(m_vecChapterButtons.size()))
        return;
    const auto markOf = [this](int chapter) {
        CUIButton* button = m_vecChapterButtons[chapter].get();
        return Widget(button ? button->getChildByTag(kChapterMarkTag) : nullptr);
    };
    if (m_nSelChapter >= 0 && m_nSelChapter < static_cast<int>(m_vecChapterButtons.size()))
        markOf(m_nSelChapter).hide();
    m_nSelChapter = index;
    markOf(index).show();
}

void MonsterInvadeUI::_clkStart()
{
    if (m_nSelChapter >= 0 && m_nChallengeTimes != 0)
        _reqGoChallenge();
}

void MonsterInvadeUI::clkSubLevel(MonsterInvadeRankCell* cell)
{
    if (!cell)
        return;
    if (m_pSelLevelCell)
        m_pSelLevelCell->showHighlight(false);
    m_pSelLevelCell = cell;
    cell->showHighlight(true);
    m_nSelLevelId = cell->getSubLevelId();
    const InvadeConfig* level = levelOf(m_nSelLevelId);
    if (!level)
        return;
    member("m_pTextChapterName").setTextKey(level->nameId);
    _reqSubLevelRank();
}

// Both lists answer for the shown tab, whichever of them asks: a ranking that comes while the levels are shown fills
// the hidden challengers' list with chapter rows, until the next one.
unsigned MonsterInvadeUI::numberOfCellsInTableView(CUITableView*)
{
    if (m_nTab == kChallengeTab)
        return static_cast<unsigned>(m_vecChallengeRank.size());
    return static_cast<unsigned>(m_vecChapterLevels.size());
}

engine::Size MonsterInvadeUI::cellSizeForTable(CUITableView*)
{
    return m_nTab == kChallengeTab ? m_sizeChallengeCell : m_sizeLevelRow;
}

CUITableViewCell* MonsterInvadeUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    if (m_nTab != kChallengeTab)
        return _chapterRow(table, index);

    CUITableViewCell* row = table->dequeueCell();
    if (!row)
        row = CUITableViewCell::create();
    auto* cell = dynamic_cast<MonsterInvadeChallengeCell*>(row->getChildByTag(kChallengeCellTag));
    if (!cell)
    {
        // A row that showed a chapter holds level cells.
        row->removeAllChildren();
        cell = MonsterInvadeChallengeCell::createCell();
        if (!cell)
            return row;
        row->addChild(cell, 0, kChallengeCellTag);
    }
    cell->showCell(static_cast<int>(index));
    return row;
}

CUITableViewCell* MonsterInvadeUI::_chapterRow(CUITableView* table, unsigned chapter)
{
    CUITableViewCell* row = table->dequeueCell();
    const bool recycled = row != nullptr;
    if (!row)
        row = CUITableViewCell::create();
    else if (dynamic_cast<MonsterInvadeChallengeCell*>(row->getChildByTag(kChallengeCellTag)))
        row->removeAllChildren();
    if (chapter >= m_vecChapterLevels.size())
        return row;

    // A recycled row may have shown a chapter of more or fewer levels.
    const std::vector<int>& levels = m_vecChapterLevels[chapter];
    float x = 0;
    // The loop has no bound of its own: past the last level it goes on to hide leftover cells, and
    // ends at the first free tag. A row of 5 cells reused for 3 levels hides positions 3 and 4 and
    // ends at 5.
    for (int position = 0;; ++position)
    {
        auto* cell = dynamic_cast<MonsterInvadeRankCell*>(row->getChildByTag(position));
        if (position >= static_cast<int>(levels.size()))
        {
            if (!cell)
                break;
            cell->setVisible(false);
            continue;
        }
        if (!cell)
        {
            cell = MonsterInvadeRankCell::createCell();
            if (!cell)
                break;
            // The position is the tag, by which the next reuse of the row finds the cell again.
            row->addChild(cell, 0, position);
        }
        cell->setVisible(true);
        cell->setPosition(x, 0);
        x += cell->getContentSize().width;
        cell->showCell(levels[position]);
        // The selected level may now be in another cell, so the reference follows it; otherwise
        // clkSubLevel would take the highlight from the wrong one.
        const bool selected = recycled && levels[position] == m_nSelLevelId;
        cell->showHighlight(selected);
        if (selected)
            m_pSelLevelCell = cell;
    }
    return row;
}

void MonsterInvadeUI::_refreshChallenge()
{
    const InvadeConfig* level = levelOf(m_nCurLevelId);
    if (!level)
        return;
    member("m_pTextProValue").setTextKey(level->nameId);
    for (int index = 0; index < static_cast<int>(m_vecChapterButtons.size()); ++index)
    {
        CUIButton* button = m_vecChapterButtons[index].get();
        if (!button)
            continue;
        button->setZoomEnabled(index == m_nSelChapter);
        // The same limit as in _clkLevel: at level 203 the indices 0 and 1 are lit and the rest
        // are grey.
        button->setGray(index >= m_nCurLevelId / kLevelsPerChapter);
    }
    // With 2 challenges the icons 1 and 2 show; with six or more, all of them do.
    for (int icon = 1; icon <= kChallengeIcons; ++icon)
        member(numbered("m_pImgIcon_", icon)).setVisible(icon - 1 < m_nChallengeTimes);
}

void MonsterInvadeUI::_refreshSubLevelRank()
{
    // Everything is hidden first, so a ranking shorter than the one before leaves none of its
    // lines.
    for (int place = 1; place <= kShownLevelRanks; ++place)
    {
        member(numbered("m_pTextPlayerName_", place)).hide();
        member(numbered("m_pTextTime_", place)).hide();
    }
    const int shown = std::min<int>(kShownLevelRanks, static_cast<int>(m_vecLevelRank.size()));
    for (int index = 0; index < shown; ++index)
    {
        const InvadeRankItem& entry = m_vecLevelRank[index];
        const int ms = entry.value;
        member(numbered("m_pTextPlayerName_", index + 1)).show().setTextKey("f_i_rankname2", SSString(entry.name));
        // 83456 ms give 1 minute, 23 seconds and 456 ms.
        member(numbered("m_pTextTime_", index + 1))
            .show()
            .setTextKey("f_i_ranktime", ms / 60000, ms / 1000 % 60, ms % 1000);
    }
}

// The countdown goes on while the screen is closed, and asks for the restored challenge when it ends.
void MonsterInvadeUI::Run()
{
    // Zero means that no countdown runs; a reply with a positive number starts it again.
    if (m_nRecoverSeconds <= 0)
        return;
    if (SSTimer::getTimeCountMS() - s_nLastTick <= kStepMs)
        return;
    s_nLastTick = SSTimer::getTimeCountMS();
    --m_nRecoverSeconds;
    const int64_t seconds = m_nRecoverSeconds;
    // 3725 seconds give 1, 2 and 5.
    member("m_pTextTimer").show().setTextKey("f_i_rectime", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    // The count is now 0, so Run does nothing more and the request goes out once, until a reply
    // brings a new number.
    if (m_nRecoverSeconds <= 0)
    {
        member("m_pTextTimer").hide();
        _reqAddChallenge();
    }
}

void MonsterInvadeUI::_reqInvadeInfo()
{
    MessageWriter(MsgId::GetInvasion).send();
}

void MonsterInvadeUI::_reqChallengeRank()
{
    MessageWriter(MsgId::GetInvasionRanking, 16).i32(8, 0).i32(12, 0).send();
}

void MonsterInvadeUI::_reqSubLevelRank()
{
    MessageWriter(MsgId::GetInvasionLevelRanking, 24).i32(8, m_nSelLevelId).send();
}

void MonsterInvadeUI::_reqAddChallenge()
{
    MessageWriter(MsgId::GetRestoredChallenge).send();
}

// The server wants the player's current level, whichever chapter was chosen, and a number from 10000 to 19998.
void MonsterInvadeUI::_reqGoChallenge()
{
    MessageWriter(MsgId::StartInvasionChallenge, 16).i32(8, m_nCurLevelId).i32(12, randomBetweenInt(1, 10000)).send();
}

void MonsterInvadeUI::_onRespInvadeInfo(const char* frame)
{
    if (!frame)
        return;
    const MessageReader msg(frame);
    m_nCurLevelId = msg.i32(4);
    m_nChallengeTimes = msg.i32(8);
    // Eight bytes here, but four in the reply that _onRespAddChallenge reads.
    m_nRecoverSeconds = msg.i64(16);
    _refreshChallenge();
}

void MonsterInvadeUI::_onRespChallengeRank(const char* frame)
{
    if (!frame)
        return;
    m_vecChallengeRank = readRanking(MessageReader(frame), 16);
    // With no layout shown the table is gone, but the ranking is still kept.
    if (m_pChallengeTable)
        m_pChallengeTable->reloadData();
}

void MonsterInvadeUI::_onRespSubLevelRank(const char* frame)
{
    if (!frame)
        return;
    // The records begin at byte 24 here, against 16 in the challengers' ranking.
    m_vecLevelRank = readRanking(MessageReader(frame), 24);
    _refreshSubLevelRank();
}

void MonsterInvadeUI::_onRespAddChallenge(const char* frame)
{
    if (!frame)
        return;
    // This reply brings no current level, so _refreshChallenge draws with the one from
    // _onRespInvadeInfo.
    const MessageReader msg(frame);
    m_nChallengeTimes = msg.i32(4);
    m_nRecoverSeconds = msg.i32(8);
    _refreshChallenge();
}
