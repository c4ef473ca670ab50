// The phone's hardware keys. A delegate leaves the dispatcher when it dies.
#pragma once

#include "Engine/input/DelegateList.h"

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
};

} // namespace engine
