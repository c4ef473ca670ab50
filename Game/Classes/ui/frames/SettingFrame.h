// The older settings frame.
#pragma once

#include "core/ChaSingleton.h"

class SettingFrame : public ChaSingleton<SettingFrame>
{
public:
    void UnDisplayBindCanvs();
};
