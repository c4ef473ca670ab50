// The overlay that blocks the screen while the client waits for an answer. After 30 s it gives up, and reports the
// connection as lost.
#pragma once

#include "core/SSTimer.h"
#include "net/MsgId.h"
#include "ui/dialog/UIDialog.h"

class LoadingUI : public UIDialog<LoadingUI>, public ISSTimerListener
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/loading_2.ccbi";

    LoadingUI();

    // Shows it until playEnd.
    void playStart();
    // Shows it until that reply arrives. Nothing happens for the reply that is awaited already.
    void playStart(MsgId reply);
    void playEnd();

    // Always with the animation.
    void closeUI(bool immediately) override;
    int getUILevel() override { return 20; }

private:
    void onClose() override;
    bool onTimeUp(unsigned lateMs) override;

    void onRespMsg(const char* frame);
    void end();

    MsgId m_awaitedReply = MsgId::None;
};
