// The animation service of the data-driven scene nodes: it steps a node's frames, shows a frame of a state, loads a
// state's whole picture and makes the flights and endless effects that the kinds run. One for the process.
#pragma once

#include <functional>

class INode;
struct FlayAction;
struct NodeStatus;

namespace engine
{
class Action;
class IntervalAction;
class Sprite;
class Texture;
} // namespace engine

class ActionManager
{
public:
    // Scales the durations of the effect scripts.
    static constexpr float kTimeFactor = 1.0f;

    static ActionManager* GetInstance();

    // Advances the frames of the node's play by `seconds`, or those of its parts when it is a composite.
    void UpdateNodeFrame(INode* node, float seconds);
    // `frameCount` above the state's own makes the extra frames mirrored copies of the ones before.
    void ShowCurFrame(engine::Sprite* sprite, NodeStatus* state, int frame, int frameCount);
    // The state's whole picture; null for a state without one.
    engine::Texture* GetTexture(NodeStatus* state);
    // Spread over `duration` when there is one.
    static float GetFrameDelay(float delay, float duration, int frames);

    // A flight of the node to (x, y) in its parent's space, which ends by calling `arrived`. It may turn the node at
    // once; the flight's seconds go to `duration`.
    engine::IntervalAction* GetFlyAction(INode* node, const FlayAction& flight, int x, int y, float* duration,
                                         std::function<void()> arrived);
    // An endless pulse (2, 3) or spin (4) from the values of an effect step; null for other kinds.
    engine::Action* GetForeverEffect(int kind, const float* values);
    engine::IntervalAction* GetFadeOutAction(float duration, std::function<void()> faded);
};
