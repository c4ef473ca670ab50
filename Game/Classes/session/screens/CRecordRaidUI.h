// The HUD of a replay: the time left, the speed and the way out. It is shown while the replay session is under way.
#pragma once

#include "session/SessionListeners.h"
#include "ui/dialog/UIDialog.h"
#include "ui/frames/FrameManager.h"

class CRecordRaidUI : public UIDialog<CRecordRaidUI>, public IFrameListener, public IRecordListener
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/replay_raid.ccbi";

    CRecordRaidUI();

    void onGameStateChange() override;
    void onRecordEvent(eRECORD_EVENT event) override;

private:
    void bindController(UIMembers& members) override;

    void onSpeedClicked();
    void updateSpeed();
};
