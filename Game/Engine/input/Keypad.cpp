/*
 * Hands a key to the holder alone when one is set, otherwise to the registered delegates in turn.
 */
#include "Engine/input/Keypad.h"

namespace engine
{

KeypadDelegate::~KeypadDelegate()
{
    KeypadDispatcher::shared().removeDelegate(this);
}

KeypadDispatcher& KeypadDispatcher::shared()
{
    // Allocated without a destructor at exit, so delegates that die late can still deregister.
    static auto* dispatcher = new KeypadDispatcher;
    return *dispatcher;
}

void KeypadDispatcher::dispatch(Key key)
{
    if (m_holder)
        return m_holder(key);
    forEach([key](KeypadDelegate& delegate) {
        switch (key)
        {
        case Key::Back:
            return delegate.keyBackClicked();
        case Key::Menu:
            return delegate.keyMenuClicked();
        case Key::Enter:
            return delegate.keyEnterClicked();
        }
    });
}

} // namespace engine
