// The records that the files of the particle-like node kinds hold. "Scaled" values are in the node's own units.
#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/graphics/Texture.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct ParticleInfo
{
    static constexpr std::int16_t kNoSpreadY = -999;

    struct Varied
    {
        float value = 0;
        float variance = 0;
    };

    std::int16_t spreadX = 0;          // Scaled
    std::int16_t spreadY = kNoSpreadY; // Scaled
    std::int16_t posX = 0;
    std::int16_t posY = 0;
    Varied life;
    Varied xSpeed;  // Scaled
    Varied ySpeed;  // Scaled
    Varied gravity; // Scaled
    Varied scale;
    Varied rotationSpeed;
    Varied scaleSpeed;
    int startAlpha = 0;
    int endAlpha = 0;
    int nodesPerBurst = 0;
    float interval = 0;
    float hideTime = 0;
    float bounceHeight = 0; // Scaled
    float bounceDamping = 0;
    float bounceDuration = 0;
    float bounceX = 0; // Scaled
    float frameInterval = 0;
    std::string picture;
    std::vector<engine::Rect> rects; // Scaled
    std::int16_t blendSource = -1;
    std::int16_t blendDestination = -1;
    int customColor = -1;
    std::uint8_t autoColor = 0;
    std::uint8_t particleType = 0;
    std::uint8_t hasDirection = 0;
    std::uint8_t fadeCount = 0;

    // Loaded by the first burst, and kept for the next ones.
    engine::Ref<engine::Texture> texture;
};

struct SmokeInfo
{
    int smokeCount = 0;
    int randomDx = 0;     // Scaled
    float moveLength = 0; // Scaled
    float duration = 0;
    float beginAlpha = 0;
    float endAlpha = 0;
    float beginScale = 0;
    float endScale = 0;
    float leftX = 0;  // Scaled
    float rightX = 0; // Scaled
    std::string picture;
    float popInterval = 0;
};

struct LineInfo
{
    int actionId = 0;
    int interval = 0; // Scaled
    float duration = 0;
};

struct ExplodeInfo
{
    std::int16_t fragmentCount = 0;
    std::optional<ParticleInfo> firstParticle;
    std::optional<ParticleInfo> secondParticle;
};

struct FountainInfo
{
    std::int16_t minimum = 0;
    std::int16_t maximum = 0;
    std::optional<ParticleInfo> particle;
};

struct SimpleParticleInfo
{
    // The node type that has a distance and an offset.
    static constexpr std::uint8_t kDisplaced = 1;

    float interval = 0;
    std::optional<ParticleInfo> particle;
    std::int16_t fragmentCount = 0;
    std::uint8_t nodeType = 0;
    std::uint8_t distance = 0;
    std::int16_t offsetX = 0;
    std::int16_t offsetY = 0;
    float delay = 0;
};

struct CometInfo
{
    int flyNodeId = 0;
    int fragmentCount = 0;
    std::optional<ParticleInfo> particle;
};

// One step of an effect state.
struct EffectData
{
    std::int16_t kind = 0;
    std::array<float, 12> values{};
};

using EffectSteps = std::vector<EffectData>;

using NodeKindRecord =
    std::variant<SmokeInfo, LineInfo, ExplodeInfo, FountainInfo, SimpleParticleInfo, CometInfo, EffectSteps>;

// A part of a composite node, placed in file units.
struct MixNodePartInfo
{
    int nodeId = 0;
    int x = 0;
    int y = 0;
};

using MixNodePart = std::vector<MixNodePartInfo>;
