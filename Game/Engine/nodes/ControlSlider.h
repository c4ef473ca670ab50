// A slider: a thumb that a finger drags along a track, with the part of the track before it covered by a progress
// picture. It tells its targets of every change of value.
#pragma once

#include "Engine/nodes/Control.h"

#include <string>

namespace engine
{

class Sprite;

class ControlSlider : public Control
{
public:
    ControlSlider();

    // Null when the track cannot be read.
    static ControlSlider* create(const std::string& track, const std::string& progress, const std::string& thumb);
    bool init() override { return true; }

    // Kept within the limits.
    void setValue(float value);
    float getValue() const { return m_value; }
    void setMinimumValue(float value);
    float getMinimumValue() const { return m_minimum; }
    void setMaximumValue(float value);
    float getMaximumValue() const { return m_maximum; }

    Sprite* getThumbSprite() const { return m_thumb; }
    Sprite* getProgressSprite() const { return m_progress; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

private:
    float valueAt(const Touch* touch) const;
    void layout();

    Sprite* m_track = nullptr;
    Sprite* m_progress = nullptr;
    Sprite* m_thumb = nullptr;
    float m_value = 0;
    float m_minimum = 0;
    float m_maximum = 1;
};

} // namespace engine
