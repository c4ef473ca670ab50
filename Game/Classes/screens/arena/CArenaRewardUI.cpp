#include "screens/arena/CArenaRewardUI.h"

#include "player/arena/CArenaDataManager.h"
#include "ui/actions/CTimeCounterAction.h"

#include <algorithm>

namespace
{
constexpr const char* kRowLayout = "resource/ui/arena_league_cell.ccbi";
constexpr unsigned kCountdownUnits = 2;

CArenaDataManager& arena()
{
    return *CArenaDataManager::singleton();
}

// The league of the unranked has no row.
int rowCount()
{
    return std::max(arena().getRewardNum() - 1, 0);
}

void showLeague(UIMembers& row, const ArenaLeague& league)
{
    row.localise({"m_pTextLeague", "m_pTextVictory", "m_pTextFall"});
    row["m_pTextArenaPoint"].format(league.score);
    row["m_pTextLeagueReward"].format(league.endReward);
    row["m_pTextVictoryReward"].format(league.winHonor);
    row["m_pTextFallReward"].format(league.loseHonor);
    const char* claimKey = arena().getRewardIsGot(&league) ? "a_l_collect_already" : "a_l_collect_can";
    row["m_pTextGetReward"].setTextKey(claimKey, league.lvReward);
}

// The last league of the data manager's list, the best that can be claimed, stands on top.
void fillRow(UIMembers& row, int rowIndex)
{
    const int index = rowCount() - 1 - rowIndex;
    const ArenaLeague* league = arena().getRewardData(index);
    if (league)
        showLeague(row, *league);
    for (const char* unused : {"m_pTextLast", "m_pTextlvUpReward"})
        Widget(row.probe(unused)).hide();

    const Widget button = row["m_pBtnGetReward"].setEnabled(arena().getRewardCanGet(league));
    row.onTap("m_pBtnGetReward", [button, index] {
        arena().onSendRewardRequest(index);
        button.setEnabled(false);
    });
}
} // namespace

void CArenaRewardUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    members.localise({"m_pArenaTimeTxt"});
}

void CArenaRewardUI::initControls()
{
    m_leagues.attach(member("m_pListView"),
                     {.layout = kRowLayout, .wholePoints = true, .count = rowCount, .fill = fillRow});
    member("m_pArenaNumTxt")
        .stopActions()
        .localise()
        .runAction(CTimeCounterAction::create(arena().getRacingRefreshTime(), 0, kCountdownUnits));
}

void CArenaRewardUI::initData()
{
    arena().requestAll();
    updateInfoUI();
    reloadCell();
}

void CArenaRewardUI::updateInfoUI()
{
    if (!isUIOk())
        return;
    members().localise({"m_pTextTitle", "m_pTextHeroLeagueInfo"});
}

void CArenaRewardUI::reloadCell()
{
    if (!isUIOk())
        return;
    m_leagues.reload();
}

void CArenaRewardUI::updateCell(int row)
{
    if (!isUIOk())
        return;
    // The data manager's last league stands on top, in the list's first item.
    m_leagues.refreshItem(rowCount() - row);
}
