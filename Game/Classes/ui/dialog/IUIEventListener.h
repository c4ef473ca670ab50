// Follows the dialogs by their UI names; the tutorial does. Register with CUIDialogManager::registerUIEvent.
#pragma once

#include <string>

class IUIEventListener
{
public:
    // Unregisters.
    virtual ~IUIEventListener();

    // When the dialog takes touches, and when its tree is gone.
    virtual void onUIShowed(const std::string& /*uiName*/) {}
    virtual void onUIClosed(const std::string& /*uiName*/) {}
};
