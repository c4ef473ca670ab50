/*
 * Ends the overlay by whichever comes first: playEnd, the awaited reply, or the timer registered
 * in the constructor. playStart resumes that timer and onClose pauses it, so it runs while the
 * overlay is up.
 */
#include "screens/login/LoadingUI.h"

#include "core/CContinualRunner.h"
#include "net/NetMessage.h"
#include "ui/frames/AlertFrame.h"

namespace
{
constexpr int kTimeoutMs = 30'000;
}

LoadingUI::LoadingUI()
{
    // Registered paused, so no time counts until playStart resumes it.
    SSTimer::sharedInstance()->RegListener(this, kTimeoutMs, SSTimer::OneShot | SSTimer::Paused);
}

void LoadingUI::playStart()
{
    showUI(true);
    SSTimer::resume(this);
}

void LoadingUI::playStart(MsgId reply)
{
    if (reply == MsgId::None || reply == m_awaitedReply)
        return;
    m_awaitedReply = reply;
    // Dropping the earlier registration leaves the newest reply as the one awaited.
    NetMessage::Instance()->UnregisterListener(this);
    NetMessage::Instance()->RegisterListener(reply, this, &LoadingUI::onRespMsg);
    playStart();
}

// The reply's other handlers still see the overlay.
void LoadingUI::onRespMsg(const char* /*frame*/)
{
    CContinualRunner::PostUserEvent([this] { end(); });
}

void LoadingUI::end()
{
    playEnd();
    // Without this reset, a later playStart for the same reply would return at once.
    m_awaitedReply = MsgId::None;
    NetMessage::Instance()->UnregisterListener(this);
}

void LoadingUI::playEnd()
{
    if (isVisible())
        closeUI(false);
}

void LoadingUI::closeUI(bool /*immediately*/)
{
    CUIDialogManager::closeUI(false);
}

void LoadingUI::onClose()
{
    SSTimer::pause(this);
}

bool LoadingUI::onTimeUp(unsigned /*lateMs*/)
{
    if (!isVisible())
        return true;
    closeUI(false);
    AlertFrame::singleton()->Show(E_AlertType::ConnectionLost);
    return false;
}
