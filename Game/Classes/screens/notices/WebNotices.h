// The two web pages of the pop-up queue: the operator's notice, and the page of current events.
#pragma once

#include "screens/notices/WebArea.h"
#include "ui/dialog/CUIDialogManager.h"
#include "ui/frames/CPopWindowManager.h"

class WebNoticeUI : public CUIDialogManager, public IPopWindow
{
public:
    int getUILevel() override { return 41; }

    void onPopWindow() override;
    bool isWinVisible() override { return isVisible(); }

private:
    // Empty when none is configured.
    virtual std::string pageAddress() const = 0;

    void bindController(UIMembers& members) override;
    void initControls() override;
    void onClose() override { m_page.close(); }

    void onCloseCliecked();

    WebArea m_page;
};

class CWebAnnounceUI : public WebNoticeUI, public ChaSingleton<CWebAnnounceUI>
{
public:
    const char* getCCBIPath() override { return "resource/ui/operation_event.ccbi"; }

private:
    std::string pageAddress() const override;
};

class CWebActivityUI : public WebNoticeUI, public ChaSingleton<CWebActivityUI>
{
public:
    const char* getCCBIPath() override { return "resource/ui/operation_activities.ccbi"; }

private:
    std::string pageAddress() const override;
};
