// Binds the controls of an older frame's layout, in the order that the frame lists them. A layout is expected to hold
// every control that its frame names: once one is missing, the binding ends there and every later look-up gives null,
// so the frame works with what it found. Probes look for optional controls and never end the binding.
// Numbers and prices are written here as every older frame shows them.
#pragma once

#include "ui/frames/FrameControls.h"

#include <string>

class FrameBinding
{
public:
    explicit FrameBinding(const D_Frame* frame) : m_frame(frame), m_ended(!frame) {}

    // The control at a path of the layout, or of `inside` when it is given.
    template <class T = D_Control>
    T* find(const std::string& path, const D_Control* inside = nullptr)
    {
        if (m_ended)
            return nullptr;
        T* control = probe<T>(path, inside);
        m_ended = !control;
        return control;
    }

    template <class T = D_Control>
    T* probe(const std::string& path, const D_Control* inside = nullptr) const
    {
        if (!m_frame)
            return nullptr;
        D_Control* control = nullptr;
        if (!inside)
            control = m_frame->GetControl(path);
        else if (const auto* canvas = dynamic_cast<const D_Canvas*>(inside))
            control = canvas->GetControl(path);
        return dynamic_cast<T*>(control);
    }

    bool complete() const { return !m_ended; }

private:
    const D_Frame* m_frame;
    bool m_ended;
};

// Numbers and prices as the older frames show them; a missing label takes nothing.
inline void setNumber(D_Control* label, int number)
{
    frame::setText(label, std::to_string(number));
}

// Red for a price that the player cannot pay, white otherwise.
inline void setPriceColour(D_Control* label, bool affordable)
{
    frame::setColor(label, affordable ? engine::Color3{255, 255, 255} : engine::Color3{255, 0, 0});
}
