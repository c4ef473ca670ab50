// The first screen: it follows the login road and the loading.
#pragma once

#include "ui/dialog/UIDialog.h"

struct TextInfo;

class LoginUI : public UIDialog<LoginUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/login.ccbi";

    void onEnterLoading();
    void onSetLoadPercent(float percent);

    // The status line.
    void setLoginTips(const std::string& textKey);
    void setLoginTips(const TextInfo& text);
};
