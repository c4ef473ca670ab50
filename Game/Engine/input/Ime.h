// Text input. At most one delegate is attached at a time, and gets what the player types while it can be seen: a field
// that is a node gets nothing while it is off the stage, hidden, or behind a layer that takes every touch (a dialog
// over it), as a player types only into the box in front of them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine
{

class ImeDelegate
{
public:
    // Detaches without asking.
    virtual ~ImeDelegate();

    // False when this delegate, or the one attached before it, refuses.
    virtual bool attachWithIME();
    // False when this delegate is not the attached one, or refuses.
    virtual bool detachWithIME();

    virtual bool canAttachWithIME() { return false; }
    virtual bool canDetachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual void didDetachWithIME() {}

    // UTF-8; "\n" is the Enter key.
    virtual void insertText(std::string_view /*text*/) {}
    virtual void deleteBackward() {}
    virtual std::string getContentText() const { return {}; }
};

class ImeDispatcher
{
public:
    static ImeDispatcher& shared();

    ImeDelegate* getAttached() const { return m_attached; }
    // The attached delegate while it can be seen, else null: where typed text and the Enter key go.
    ImeDelegate* getReceiver() const;

    // Asks the host to show or hide its keyboard.
    void setKeyboardOpen(bool open);
    bool isKeyboardOpen() const { return m_keyboardOpen; }

    // For the host.
    void setKeyboardSwitch(std::function<void(bool open)> keyboardSwitch);
    void insertText(std::string_view text);
    void deleteBackward();

private:
    friend class ImeDelegate;

    ImeDelegate* m_attached = nullptr;
    bool m_keyboardOpen = false;
    std::function<void(bool)> m_keyboardSwitch;
};

} // namespace engine
