// Shows a web page inside the game, in a native view laid over the dialog's web area.
#pragma once

#include "ui/dialog/UIDialog.h"

class CCControlWebView;

class WebUI : public UIDialog<WebUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/web.ccbi";

    // The back button shows the parent again. Both the parent and the title's key may be null.
    void openUrl(const char* url, CUIDialogManager* parent, const char* titleKey);

    int getUILevel() override { return 41; }

private:
    void bindController(UIMembers& members) override;
    void onClose() override { _removeWeb(); }

    void _back();
    void _removeWeb();

    engine::WeakRef<CUIDialogManager> m_parent;
    engine::WeakRef<CCControlWebView> m_webView;
};
