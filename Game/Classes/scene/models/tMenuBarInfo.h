// One button of a menu bar.
#pragma once

#include <functional>
#include <string>

struct tMenuBarInfo
{
    std::string iconPath; // A file, or "sheet.plist>frame".
    std::string textKey;
    std::string extraIconPath; // The currency of the cost.
    std::string extraText;     // The cost as shown; empty for a button without one.
    bool isWarning = false;    // The player cannot pay the cost.
    std::function<void()> onClick;
};
