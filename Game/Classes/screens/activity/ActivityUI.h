// The activities, with the daily sign-in.
#pragma once

#include "ui/dialog/UIDialog.h"

class ActivityUI : public UIDialog<ActivityUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/activities.ccbi";

    void showUI(bool immediately) override;
    void refresh();
    bool isSignedToday() const;
};
