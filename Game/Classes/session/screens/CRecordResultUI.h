// The dialog at the end of a replay.
#pragma once

#include "ui/dialog/UIDialog.h"

class CRecordResultUI : public UIDialog<CRecordResultUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/video_system.ccbi";

    void init();
};
