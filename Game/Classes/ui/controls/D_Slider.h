// A slider from 0 to 5 on the standard track, thumb and progress pictures. It keeps no reference to the slider and
// takes no value handler: whoever needs the value finds the slider by its tag.
#pragma once

#include "ui/controls/D_Control.h"

class D_Slider : public D_Control
{
public:
    static constexpr int kSliderTag = 1;

    // The three arguments are not used.
    D_Slider(const char* name, int first, int second);
};
