// How far a node has got in playing one of its states. The node owns it; the node action manager steps it.
#pragma once

#include <cstdint>

struct NodeStatus;

struct NodePlayState
{
    static constexpr std::int8_t kEndless = -1;
    static constexpr std::int8_t kNoNotice = -1;

    std::uint8_t frame = 0;
    // Frames still to show before the play ends; below 1 it never ends.
    std::int8_t loops = 0;
    // Frames until the last-frame notice; below 1 there is none.
    std::int8_t countdown = 0;
    std::int8_t step = 0; // 1 forwards, -1 backwards
    std::int8_t stopFrame = 0;
    // The node's own frames stand still and its parts are stepped instead.
    bool composite = false;
    // Frames of one cycle; 0: those of the state. Frames beyond the state's are mirrored copies.
    std::uint8_t frameCount = 0;
    NodeStatus* state = nullptr; // null: nothing plays
    float elapsed = 0;           // seconds since the frame changed
    float frameDelay = 0;        // seconds a frame

    // Starts the state at its first frame, forwards.
    void restart(NodeStatus* played)
    {
        state = played;
        frame = 0;
        elapsed = 0;
        step = 1;
    }
};
