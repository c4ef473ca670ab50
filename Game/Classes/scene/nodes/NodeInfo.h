// What the node list and a node file say about one node id at one level. NodeManager owns these records, and all nodes
// of an entry share one. Lengths are in file units unless they are marked as scaled, which is to the node's own units.
#pragma once

#include "Engine/graphics/SpriteFrame.h"
#include "scene/nodes/NodeKindRecords.h"

#include <optional>

enum class eNodeType : int
{
    Action = 0,
    Static = 1,
    Mix = 2,
    Role = 3,
    Flyer = 4,
    Data = 5,
    None = 6,
    Chimney = 7,
    Explode = 8,
    Fountain = 9,
    Line = 10,
    Stretching = 11,
    Comet = 12,
    Direction = 13,
    Effect = 14,
    Particle = 15,
    Revolve = 16,
    ParticleWithSettings = 17,
    MovingMix = 18,
    EffectWithStates = 19,
    MovingAction = 20,
    Movable = 21,
    SimpleParticle = 22,
    Trajectory = 23,
};

// The timing of a state. Only flight states have the last three.
struct FlayAction
{
    float delay = 0; // Seconds a frame
    int speed = 0;
    std::int16_t startAngle = 0;
    std::int16_t angleStep = 0;
    std::int16_t jumpHeight = 0;
};

struct NodeOffset
{
    std::int16_t x = 0;
    std::int16_t y = 0;

    bool operator==(const NodeOffset&) const = default;
};

using AttackInfo = NodeOffset;

// One animation state.
struct NodeStatus
{
    static constexpr std::int8_t kFlyer = -1;
    static constexpr std::int8_t kPositioned = 1;
    static constexpr std::int8_t kExtraOffset = 2;
    static constexpr std::int8_t kFlight = 4;

    std::uint8_t id = 0;
    std::int8_t kind = 0;
    std::int16_t frameCount = 0;
    std::optional<FlayAction> timing;
    // A "%d" in it stands for the frame's index. It comes from a file: never use it as a printf format.
    std::string filePattern;
    // One a frame, or the scaled position of a static state.
    std::vector<NodeOffset> frameOffsets;

    // Filled when the state is first shown.
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    std::optional<engine::Size> frameSize;
    engine::Ref<engine::Texture> texture;
};

struct NodeInfo
{
    static constexpr int kNoBlend = -1;

    int id = 0;
    int ruins = 0;
    eNodeType type = eNodeType::Action;
    float scale = 0; // 0: none
    std::string fileName;
    bool loaded = false;

    // The footprint in cells, and the margin around it.
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::uint8_t roadX = 0;
    std::uint8_t roadY = 0;
    std::uint8_t fullWidth = 0;
    std::uint8_t fullHeight = 0;

    std::int16_t offsetX = 0;
    std::int16_t offsetY = 0;
    std::int16_t roleValue = 0;
    int blendSource = kNoBlend;
    int blendDestination = kNoBlend;
    std::map<int, NodeStatus> states;
    std::map<int, AttackInfo> attackPoints; // By direction

    std::vector<std::int16_t> holds; // Pairs of a frame and its extra milliseconds
    std::int16_t endPauseMs = 0;     // 0: a play wraps round; else it goes back and forth
    bool hideAtEnd = false;

    // Of the types from 6 on.
    int moveType = 0;
    std::map<int, NodeKindRecord> kindRecords;
};
