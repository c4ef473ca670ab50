// The pop-up that promotes another app.
#pragma once

#include "ui/dialog/UIDialog.h"

class LinkExtensionUI : public UIDialog<LinkExtensionUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/link.ccbi";

    // Answers of the Java side.
    void setDeviceInfo(const std::string& first, const std::string& second, const std::string& third);
    void checkApkExist(bool exists);
};
