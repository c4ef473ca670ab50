/*
 * Runs the HUD of a replay from two sources: the frame manager's state changes open and close it,
 * and the replay session's events refresh the clock and the speed. The constructor registers for
 * both. The rate is kept by the session alone, so the label is read back from it after each
 * change.
 */
#include "session/screens/CRecordRaidUI.h"

#include "session/replay/CRecordRaidManager.h"
#include "session/screens/HudParts.h"

namespace
{
CRecordRaidManager& session()
{
    return *CRecordRaidManager::singleton();
}
} // namespace

CRecordRaidUI::CRecordRaidUI()
{
    FrameManager::singleton()->RegListener(this);
    session().RegListener(this);
    setTouchTransparent(true);
}

void CRecordRaidUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnClose", [] { session().backHome(); });
    members.onTap("m_pBtnReplay", [this] { onSpeedClicked(); });
    members.localise({"m_pTextCdTimeInfo", "m_pTextClose"});
    members["m_pTextCdTime"].setText(SSString());
}

void CRecordRaidUI::onGameStateChange()
{
    if (session().isVolid())
        showUI(true);
    else
        closeUI(true);
}

void CRecordRaidUI::onRecordEvent(eRECORD_EVENT event)
{
    // Registration does not depend on visibility, so events also arrive while the HUD is closed.
    if (!isVisible())
        return;
    if (event == eRECORD_EVENT::DataReady)
        updateSpeed();
    else if (event == eRECORD_EVENT::Clock)
        showTimeLeft(member("m_pTextCdTime"), session().getRemainTime());
}

void CRecordRaidUI::onSpeedClicked()
{
    session().addRate();
    updateSpeed();
}

void CRecordRaidUI::updateSpeed()
{
    member("m_pTextReplay").format(session().getRate());
}
