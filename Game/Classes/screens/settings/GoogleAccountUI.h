// Lists the device's Google accounts, to bind the game's account to one or to switch.
#pragma once

#include "ui/dialog/UIDialog.h"

class GoogleAccountUI : public UIDialog<GoogleAccountUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/binding_account.ccbi";

    // The account names, joined by "#".
    void setAccountInfos(const std::string& accounts);
};
