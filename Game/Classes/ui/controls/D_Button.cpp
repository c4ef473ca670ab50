/*
 * Wraps the engine's push button in a control and passes its touch-down and touch-up-inside on to
 * the base's press and release events. The picture setters record the name for the getters and
 * give the engine button a nine-slice sprite for one state. Titles, colours and font sizes are
 * written to four states at once, so that the look of the text does not change with the state.
 */
#include "ui/controls/D_Button.h"

#include "Engine/nodes/ControlButton.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"

namespace
{
constexpr int kButtonTouchPriority = -5;
constexpr float kTitleShare = 0.5f;
constexpr const char* kTitleFont = "Arial";
constexpr engine::ControlState kTitledStates[] = {engine::ControlState::Normal, engine::ControlState::Highlighted,
                                                  engine::ControlState::Disabled, engine::ControlState::Selected};
} // namespace

D_Button::D_Button(int width, int height, const char* text) : D_Control(D_CtrlType::Button)
{
    setPosition(0, 0);
    const engine::Size size(static_cast<float>(width), static_cast<float>(height));
    setContentSize(size);
    // The title's font size is half of the height: a button 60 high starts with size 30.
    m_button = engine::ControlButton::create(text ? text : "", kTitleFont, static_cast<float>(height) * kTitleShare);
    m_button->setAnchorPoint(engine::Point(0, 0));
    m_button->setPreferredSize(size);
    // One below the -4 that D_Canvas::Append gives to the control around it.
    m_button->setTouchPriority(kButtonTouchPriority);
    m_button->addTarget(this, engine::ControlEvent::TouchDown,
                        [this](engine::Control*, engine::ControlEvent) { _touchDownEvt(); });
    m_button->addTarget(this, engine::ControlEvent::TouchUpInside,
                        [this](engine::Control*, engine::ControlEvent) { _touchUpEvt(); });
    addChild(m_button);
}

D_Button::~D_Button()
{
    // Both callbacks hold a bare pointer to this control, so they must go before it does: another
    // holder of a reference could keep the engine button alive. The button itself is still valid
    // here, because members are destroyed after this body.
    m_button->removeTarget(this, engine::ControlEvent::TouchDown);
    m_button->removeTarget(this, engine::ControlEvent::TouchUpInside);
}

namespace
{
void setBackground(engine::ControlButton& button, const char* name, engine::ControlState state)
{
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::create();
    sprite->initWithFile(name ? name : "");
    button.setBackgroundSpriteForState(sprite, state);
}
} // namespace

void D_Button::SetNormalImg(const char* name)
{
    // A null name is recorded as an empty string, and a sprite is still set for the state.
    m_normalImg = name ? name : "";
    setBackground(*m_button, name, engine::ControlState::Normal);
}

void D_Button::SetHighlightedImg(const char* name)
{
    m_highlightedImg = name ? name : "";
    setBackground(*m_button, name, engine::ControlState::Highlighted);
}

void D_Button::SetDisabledImg(const char* name)
{
    m_disabledImg = name ? name : "";
    setBackground(*m_button, name, engine::ControlState::Disabled);
}

void D_Button::SetImage(const char* name)
{
    SetNormalImg(name);
    SetHighlightedImg(name);
    SetDisabledImg(name);
}

void D_Button::SetText(const char* text)
{
    for (const engine::ControlState state : kTitledStates)
        m_button->setTitleForState(text ? text : "", state);
}

std::string D_Button::GetText() const
{
    return m_button->getCurrentTitle();
}

void D_Button::SetTextColor(const engine::Color3& color)
{
    for (const engine::ControlState state : kTitledStates)
        m_button->setTitleColorForState(color, state);
}

void D_Button::SetFontSize(int size)
{
    for (const engine::ControlState state : kTitledStates)
        m_button->setTitleTTFSizeForState(static_cast<float>(size), state);
}

void D_Button::SetZoomOnTouchDown(bool zoom)
{
    m_button->setZoomOnTouchDown(zoom);
}

void D_Button::SetEnabled(bool enabled)
{
    m_button->setEnabled(enabled);
}

void D_Button::setVisible(bool visible)
{
    // The engine button has a visible flag of its own, so both are set to the same value.
    m_button->setVisible(visible);
    D_Control::setVisible(visible);
}
