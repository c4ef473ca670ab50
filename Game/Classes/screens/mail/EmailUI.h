// The mail box.
#pragma once

#include "ui/dialog/UIDialog.h"

class EmailUI : public UIDialog<EmailUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/mail_box.ccbi";

    void onShowEmailData();
    void refreshUI();
};
