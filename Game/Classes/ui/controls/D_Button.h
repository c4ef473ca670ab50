// A push button of the older widget set: the engine's push button with a title and one nine-slice background per
// state, whose touch-down and touch-up-inside become the control's press and release events.
#pragma once

#include "Engine/base/Color.h"
#include "ui/controls/D_Control.h"

#include <string>

namespace engine
{
class ControlButton;
}

class D_Button : public D_Control
{
public:
    D_Button(int width, int height, const char* text);
    ~D_Button() override;

    void SetNormalImg(const char* name);
    void SetHighlightedImg(const char* name);
    void SetDisabledImg(const char* name);
    // All three states.
    void SetImage(const char* name);
    const std::string& GetNormalImg() const { return m_normalImg; }
    const std::string& GetHighlightedImg() const { return m_highlightedImg; }
    const std::string& GetDisabledImg() const { return m_disabledImg; }

    void SetText(const char* text);
    // The title of the state the button is in.
    std::string GetText() const;
    void SetTextColor(const engine::Color3& color);
    void SetFontSize(int size);
    void SetZoomOnTouchDown(bool zoom);

    // Only the push button: the control's own flag stays as it was.
    void SetEnabled(bool enabled) override;
    void setVisible(bool visible) override;

    engine::ControlButton* GetPushButton() const { return m_button; }

private:
    engine::Ref<engine::ControlButton> m_button;
    std::string m_normalImg;
    std::string m_highlightedImg;
    std::string m_disabledImg;
};
