// The cover that hides a battle while it is being built.
#pragma once

#include "ui/dialog/UIDialog.h"

class CInterludeUI : public UIDialog<CInterludeUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/loading.ccbi";

    void playStart();
    void playEnd();
};
