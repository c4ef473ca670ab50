// The effects that play over the UI, from the UI effect table. Frames keep the handle that PlayEffect gives and hand
// it back to StopEffect; kNoEffect is the handle of no effect.
#pragma once

namespace engine
{
class Node;
}

class UIEffectPlayer
{
public:
    static constexpr int kNoEffect = -1;

    static UIEffectPlayer* GetInstance();

    int PlayEffect(int effectId, engine::Node* node, engine::Node* otherNode, int value);
    // A negative handle does nothing.
    void StopEffect(int handle);
};
