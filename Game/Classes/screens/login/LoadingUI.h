// The overlay that blocks the screen while the client waits for an answer.
#pragma once

#include "ui/dialog/UIDialog.h"

class LoadingUI : public UIDialog<LoadingUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/loading_2.ccbi";

    void playEnd();
};
