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

    // Decides whether to show it; null when the own city is entered.
    void onRespViewLink(const char* frame);

    // The date of its last showing, and how often it was shown that day. "data.tmp" keeps both.
    void setShowTimes(const char* date) { m_showDate = date; }
    const std::string& getShowTimes() const { return m_showDate; }
    void setTodayShowTimes(int count) { m_showCount = count; }
    int getTodayShowTimes() const { return m_showCount; }

    bool IsOfferCompleted() const;

private:
    std::string m_showDate;
    int m_showCount = 0;
};
