// The coloured part of an HP, rage or progress bar. It is filled by scaling it along x.
#pragma once

#include "ui/layout/Widget.h"

class ModelBar
{
public:
    ModelBar() = default;
    // The node's present scale is that of a full bar. It may be null.
    explicit ModelBar(engine::Node* node);

    explicit operator bool() const { return static_cast<bool>(m_bar); }
    const Widget* operator->() const { return &m_bar; }

    // The ratio is clamped to 0..1.
    void setRatio(float ratio) const;
    void animate(float from, float to, float seconds) const;
    // Red is the lowest byte, blue the third.
    void setPackedColour(int colour) const;

private:
    Widget m_bar;
    float m_fullScale = 1;
};
