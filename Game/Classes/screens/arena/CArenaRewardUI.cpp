#include "screens/arena/CArenaRewardUI.h"

#include "player/arena/CArenaDataManager.h"
#include "ui/actions/CTimeCounterAction.h"
#include "ui/layout/WidgetKinds.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUILayer.h"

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

// A row's labels are bitmap-font labels and its claim button a CUIButton; a member of another kind counts as missing.
void showLeague(UIMembers& row, const ArenaLeague& league)
{
    row.localise({"m_pTextLeague", "m_pTextVictory", "m_pTextFall"});
    bitmapLabel(row["m_pTextArenaPoint"]).format(league.score);
    bitmapLabel(row["m_pTextLeagueReward"]).format(league.endReward);
    bitmapLabel(row["m_pTextVictoryReward"]).format(league.winHonor);
    bitmapLabel(row["m_pTextFallReward"]).format(league.loseHonor);
    // These two are always hidden, and a layout may well lack them.
    bitmapLabel(row.probe("m_pTextLast")).localise();
    bitmapLabel(row.probe("m_pTextlvUpReward")).format(league.lvReward);
    const char* claimKey = arena().getRewardIsGot(&league) ? "a_l_collect_already" : "a_l_collect_can";
    bitmapLabel(row["m_pTextGetReward"]).setTextKey(claimKey, league.lvReward);
}

// The last league of the data manager's list, the best that can be claimed, stands on top.
void fillRow(UIMembers& row, int rowIndex)
{
    const int index = rowCount() - 1 - rowIndex;
    const ArenaLeague* league = arena().getRewardData(index);
    if (league)
        showLeague(row, *league);
    for (const char* unused : {"m_pTextLast", "m_pTextlvUpReward"})
        bitmapLabel(row.probe(unused)).hide();

    const Widget button = ofKind<CUIButton>(row["m_pBtnGetReward"]).setEnabled(arena().getRewardCanGet(league));
    row.onTap(button.as<CUIButton>(), [button, index] {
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
    m_leagues.attach(ofKind<CUILayer>(member("m_pListView")),
                     {.layout = kRowLayout, .wholePoints = true, .count = rowCount, .fill = fillRow});
    bitmapLabel(member("m_pArenaNumTxt"))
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
