// Colours: three bytes for a tint, four bytes for a vertex, four floats for particles and shaders.
#pragma once

#include <cstdint>

namespace engine
{

inline constexpr std::uint8_t kOpaque = 255;

struct Color3
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

// Channels run from 0 to 1.
struct Color4F
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr bool operator==(const Color4F&) const = default;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kGray{166, 166, 166};
inline constexpr Color3 kRed{255, 0, 0};
inline constexpr Color3 kGreen{0, 255, 0};
inline constexpr Color3 kBlue{0, 0, 255};
inline constexpr Color3 kYellow{255, 255, 0};

// The product of two channels, where 255 stands for 1.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b)
{
    return static_cast<std::uint8_t>(a * b / 255);
}

constexpr Color3 modulate(Color3 a, Color3 b)
{
    return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b)};
}

} // namespace engine
