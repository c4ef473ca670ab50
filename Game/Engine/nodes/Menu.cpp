/*
 * Follows one touch at a time: onTouchBegan remembers the child control that claims it in
 * m_pressed, moves go to that control, and the end, a cancel or leaving the scene empties
 * m_pressed so that another touch can be claimed.
 */
#include "Engine/nodes/Menu.h"

namespace engine
{

Menu::Menu()
{
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

bool Menu::onTouchBegan(Touch* touch)
{
    if (m_pressed || !isVisibleInTree())
        return false;

    const Children children = getChildren();
    // Backwards through the drawing order, so that the control drawn last, on top, is asked first.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
    {
        auto* control = dynamic_cast<Control*>(child->get());
        if (control && control->onTouchBegan(touch))
        {
            m_pressed = control;
            return true;
        }
    }
    return false;
}

void Menu::onTouchMoved(Touch* touch)
{
    if (const Ref<Control> pressed = m_pressed)
        pressed->onTouchMoved(touch);
}

void Menu::onTouchEnded(Touch* touch)
{
    // Moved out before the call, so the menu is already free if the handler leads to another
    // touch.
    if (const Ref<Control> pressed = std::move(m_pressed))
        pressed->onTouchEnded(touch);
}

void Menu::onTouchCancelled(Touch* touch)
{
    if (const Ref<Control> pressed = std::move(m_pressed))
        pressed->onTouchCancelled(touch);
}

void Menu::onExit()
{
    if (const Ref<Control> pressed = std::move(m_pressed))
        pressed->setHighlighted(false);
    Layer::onExit();
}

} // namespace engine
