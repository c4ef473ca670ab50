#include "ui/controls/D_Slider.h"

#include "Engine/nodes/ControlSlider.h"

namespace
{
constexpr const char* kTrack = "ui/base/sliderTrack.png";
constexpr const char* kProgress = "ui/base/sliderProgress.png";
constexpr const char* kThumb = "ui/base/sliderThumb.png";
constexpr float kMaximum = 5;
} // namespace

D_Slider::D_Slider(const char* /*name*/, int /*first*/, int /*second*/) : D_Control(D_CtrlType::None)
{
    engine::ControlSlider* slider = engine::ControlSlider::create(kTrack, kProgress, kThumb);
    if (!slider)
        return;
    slider->setAnchorPoint(engine::Point(0, 0));
    slider->setMinimumValue(0);
    slider->setMaximumValue(kMaximum);
    slider->setPosition(engine::Point(0, 0));
    slider->setTag(kSliderTag);
    addChild(slider);
}
