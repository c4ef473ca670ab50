// How a drawn colour is mixed with what is already there. The factors have OpenGL's values, as content files do.
#pragma once

namespace engine
{

namespace blend
{
inline constexpr unsigned kZero = 0;
inline constexpr unsigned kOne = 1;
inline constexpr unsigned kSrcAlpha = 770;
inline constexpr unsigned kOneMinusSrcAlpha = 771;
inline constexpr unsigned kDstAlpha = 772;
} // namespace blend

struct BlendFunc
{
    unsigned src = blend::kOne;
    unsigned dst = blend::kOneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendPremultiplied{blend::kOne, blend::kOneMinusSrcAlpha};
inline constexpr BlendFunc kBlendStraightAlpha{blend::kSrcAlpha, blend::kOneMinusSrcAlpha};
inline constexpr BlendFunc kBlendAdditive{blend::kSrcAlpha, blend::kOne};

// A node whose blend function can be chosen.
class Blendable
{
public:
    virtual ~Blendable() = default;

    virtual void setBlendFunc(const BlendFunc& blendFunc) = 0;
    virtual const BlendFunc& getBlendFunc() const = 0;
};

} // namespace engine
