#include "Engine/input/Ime.h"

#include <utility>

namespace engine
{

ImeDelegate::~ImeDelegate()
{
    ImeDispatcher& dispatcher = ImeDispatcher::shared();
    if (dispatcher.m_attached != this)
        return;
    dispatcher.m_attached = nullptr;
    dispatcher.setKeyboardOpen(false);
}

bool ImeDelegate::attachWithIME()
{
    ImeDelegate*& attached = ImeDispatcher::shared().m_attached;
    if (attached == this)
        return true;
    if (!canAttachWithIME() || (attached && !attached->canDetachWithIME()))
        return false;

    if (ImeDelegate* previous = std::exchange(attached, this))
        previous->didDetachWithIME();
    didAttachWithIME();
    return true;
}

bool ImeDelegate::detachWithIME()
{
    ImeDelegate*& attached = ImeDispatcher::shared().m_attached;
    if (attached != this || !canDetachWithIME())
        return false;
    attached = nullptr;
    didDetachWithIME();
    return true;
}

ImeDispatcher& ImeDispatcher::shared()
{
    static auto* dispatcher = new ImeDispatcher;
    return *dispatcher;
}

void ImeDispatcher::setKeyboardOpen(bool open)
{
    m_keyboardOpen = open;
    if (m_keyboardSwitch)
        m_keyboardSwitch(open);
}

void ImeDispatcher::setKeyboardSwitch(std::function<void(bool)> keyboardSwitch)
{
    m_keyboardSwitch = std::move(keyboardSwitch);
}

void ImeDispatcher::insertText(std::string_view text)
{
    if (m_attached && !text.empty())
        m_attached->insertText(text);
}

void ImeDispatcher::deleteBackward()
{
    if (m_attached)
        m_attached->deleteBackward();
}

} // namespace engine
