// The activity centre, opened from the HUD: one page lists the daily tasks with their progress, rewards and a way to
// each, the other is the daily sign-in, a month of rewards claimed one a day and a strip of rewards for an unbroken
// streak. The dialog is made while the game loads and keeps the sign-in state from then on: the HUD's badge counts an
// unclaimed day, and while one waits the dialog queues itself as a pop-up that opens on the sign-in page.
#pragma once

#include "Engine/base/WeakRef.h"
#include "screens/activity/MSG_RESP_SIGN.h"
#include "ui/dialog/UIDialog.h"
#include "ui/frames/CPopWindowManager.h"
#include "ui/lists/CUITableView.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace engine
{
class TimelinePlayer;
}

class ActivityUI : public UIDialog<ActivityUI>, public CUITableViewDataSource, public IPopWindow
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/activities.ccbi";
    static constexpr const char* SC_SIGN_EFFECT_PATH = "resource/ui/effect/e_u_sign.ccbi";
    static constexpr int kNoTab = -1;
    static constexpr int kTabActivities = 0;
    static constexpr int kTabSign = 1;
    static constexpr int kSignRows = 6;

    ActivityUI();

    void closeUI(bool immediately) override;
    // After the tasks changed: back to the tasks' page, if the dialog is open.
    void refresh();
    // Does nothing while the dialog is closed.
    void _clkTab(int tab);
    int getCurrentTab() const { return m_nCurTab; }
    // Closes, and queues the page of the operator's events.
    void onWebActivityClick();

    // Opens on the sign-in page, unless the dialog is open already.
    void onPopWindow() override;
    bool isWinVisible() override { return isVisible(); }

    const MSG_RESP_SIGN& getSignState() const { return m_respSign; }
    bool isSignedToday() const { return m_respSign.signedToday; }
    int getSelDay() const { return m_nSelDay; }
    void selDay(int day);
    // The picture of a reward: type 1 a currency, any other an item. Empty when the tables lack it.
    static std::string getResImg(int type, int id);
    // Set when today's sign-in has just been done. The calendar's row of that day plays its effect, and clears it.
    bool isSignEffectPending() const { return m_bSignEffectPending; }
    void clearSignEffect() { m_bSignEffectPending = false; }

    void _clkReceive() { _reqSign(); }
    void _onRespSign(const char* frame);

    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override { _clkTab(kTabActivities); }

    bool _registerNetworkMsg();
    void _reqSign();
    void _refreshSignAward();
    void _refreshStreak();
    void _releaseEffects();
    // A member that the dialog keeps, held only when its node is of the kind the dialog expects.
    Widget kept(std::string_view name) const;

    bool m_bSignEffectPending = false;
    MSG_RESP_SIGN m_respSign;
    int m_nSelDay = 0;
    int m_nCurTab = kNoTab;

    std::map<std::string, engine::WeakRef<engine::Node>, std::less<>> m_kept;
    engine::WeakRef<CUITableView> m_pActivityTable;
    engine::Size m_activityCellSize;
    engine::WeakRef<CUITableView> m_pSignTable;
    engine::Size m_signCellSize;
    // Of the streak's five slots, then of the reward panel.
    std::array<engine::WeakRef<engine::TimelinePlayer>, MSG_RESP_SIGN::kStreakSlots> m_pSignEffectAnim;
    engine::WeakRef<engine::TimelinePlayer> m_pSignEffectAnimMain;
};
