// The surface that the game is shown on, and how design points map to its pixels. The host sets the frame size and the
// pixel density; the client chooses the design resolution.
#pragma once

#include "Engine/base/Geometry.h"

namespace engine
{

// Which side of the design size is kept. The other follows the shape of the surface.
enum class ResolutionPolicy
{
    FixedHeight,
    FixedWidth
};

class View
{
public:
    static View& shared();

    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return m_frameSize; }

    void setDesignResolutionSize(const Size& size, ResolutionPolicy policy);
    // With the policy applied.
    const Size& getDesignSize() const { return m_designSize; }
    // Pixels per design point, the same on both axes.
    float getScale() const { return m_scale; }

    void setDpi(float dpi) { m_dpi = dpi; }
    float getDpi() const { return m_dpi; }
    // How far a finger has physically travelled over so many design points.
    float pointsToInches(float points) const { return points * m_scale / m_dpi; }

    // From pixels with y down, as the host reports them, to design points with y up.
    Point toDesignPoint(const Point& pixel) const;

private:
    static constexpr Size kDefaultSize{1024, 768};
    static constexpr float kDefaultDpi = 160;

    void fit();

    Size m_frameSize = kDefaultSize;
    Size m_requestedSize = kDefaultSize;
    Size m_designSize = kDefaultSize;
    ResolutionPolicy m_policy = ResolutionPolicy::FixedHeight;
    float m_scale = 1;
    float m_dpi = kDefaultDpi;
};

} // namespace engine
