// The dialog at the end of a replay, which offers to play it again or to go home.
#pragma once

#include "session/SessionListeners.h"
#include "ui/dialog/UIDialog.h"
#include "ui/frames/FrameManager.h"

class CRecordResultUI : public UIDialog<CRecordResultUI>, public IFrameListener, public IRecordListener
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/video_system.ccbi";

    // From here on it opens and closes by itself.
    void init();

    void onRecordEvent(eRECORD_EVENT event) override;
    void onGameStateChange() override;

private:
    void bindController(UIMembers& members) override;
};
