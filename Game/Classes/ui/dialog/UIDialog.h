// The usual dialog: one instance, reached by singleton(), whose layout is the static SC_CCB_FILE_PATH of its class.
#pragma once

#include "core/ChaSingleton.h"
#include "ui/dialog/CUIDialogManager.h"

template <class Derived>
class UIDialog : public CUIDialogManager, public ChaSingleton<Derived>
{
public:
    const char* getCCBIPath() override { return Derived::SC_CCB_FILE_PATH; }
};
