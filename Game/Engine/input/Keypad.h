// The phone's hardware keys. A delegate leaves the dispatcher when it dies.
#pragma once

#include "Engine/input/DelegateList.h"

#include <functional>

namespace engine
{

enum class Key
{
    Back,
    Menu,
    Enter
};

class KeypadDelegate
{
public:
    virtual ~KeypadDelegate();

    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
    virtual void keyEnterClicked() {}
};

class KeypadDispatcher : public DelegateList<KeypadDelegate>
{
public:
    static KeypadDispatcher& shared();

    void dispatch(Key key);

    // Something that the host lays over the whole app, as another app's screen, takes the keys first while it is set:
    // the delegates get none of them.
    using Holder = std::function<void(Key)>;
    void setHolder(Holder holder) { m_holder = std::move(holder); }

private:
    Holder m_holder;
};

} // namespace engine
