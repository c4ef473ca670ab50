// What a message box shows, and what it reports. The boxes copy these records, so they may be temporaries:
//
//     showTwoButton({.title = localised("message_9"), .info = localised("b_battery_cue1", cost, currency)}, onAnswer);
#pragma once

#include "ui/text/Localised.h"

#include <string>

// The close button reports Close on the two-button box, and Cancel on the others.
enum class eMessageBoxEvent
{
    Confirm = 1,
    Cancel = 2,
    Close = 3
};

inline constexpr const char* kYesTextKey = "s_messagebox_yes";
inline constexpr const char* kNoTextKey = "s_messagebox_no";

struct oneButtonParam
{
    TextInfo title{};
    TextInfo info{};
    TextInfo confirm = localised(kYesTextKey);
    std::string icon{}; // A picture beside the confirm text, which is then usually a price.
};

struct twoButtonParam
{
    // Restores the buttons, and leaves the title and the info.
    void reset() { *this = {title, info}; }

    TextInfo title{};
    TextInfo info{};
    TextInfo confirm = localised(kYesTextKey);
    TextInfo cancel = localised(kNoTextKey);
    std::string icon{};
};

struct editBoxParam
{
    TextInfo title{};
    TextInfo info{};
    TextInfo confirm = localised(kYesTextKey);
};
