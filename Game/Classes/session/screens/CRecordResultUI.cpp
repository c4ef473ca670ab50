/*
 * Opens the closing dialog when the replay session reports its end, and closes it when a new run
 * has its data or the session is over. The buttons only instruct the session; the dialog itself
 * reacts to what follows.
 */
#include "session/screens/CRecordResultUI.h"

#include "session/replay/CRecordRaidManager.h"

void CRecordResultUI::init()
{
    CRecordRaidManager::singleton()->RegListener(this);
    FrameManager::singleton()->RegListener(this);
}

void CRecordResultUI::bindController(UIMembers& members)
{
    members.onTap("m_pReplayBtn", [] { CRecordRaidManager::singleton()->replay(); });
    members.onTap("m_pBackBtn", [] { CRecordRaidManager::singleton()->backHome(); });
    members.localise({"m_pReplayTxt", "m_pBackTxt"});
}

void CRecordResultUI::onRecordEvent(eRECORD_EVENT event)
{
    if (event == eRECORD_EVENT::DataReady && isVisible())
        closeUI(true);
    else if (event == eRECORD_EVENT::Ended && !isVisible())
        showUI(true);
}

void CRecordResultUI::onGameStateChange()
{
    if (!CRecordRaidManager::singleton()->isVolid() && isVisible())
        closeUI(true);
}
