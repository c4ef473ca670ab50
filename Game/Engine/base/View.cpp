/*
 * Derives one scale, in pixels per design unit, from the frame and the requested size, and fits
 * the design's other side to the frame. Either setter runs fit() again; sizes without area are
 * ignored.
 */
#include "Engine/base/View.h"

namespace engine
{
namespace
{

bool hasArea(const Size& size)
{
    return size.width > 0 && size.height > 0;
}

} // namespace

View& View::shared()
{
    static auto* view = new View;
    return *view;
}

void View::setFrameSize(const Size& pixels)
{
    if (!hasArea(pixels))
        return;
    m_frameSize = pixels;
    fit();
}

void View::setDesignResolutionSize(const Size& size, ResolutionPolicy policy)
{
    if (!hasArea(size))
        return;
    m_requestedSize = size;
    m_policy = policy;
    fit();
}

void View::fit()
{
    m_designSize = m_requestedSize;
    if (m_policy == ResolutionPolicy::FixedHeight)
    {
        // A frame of 1920 by 1080 with 960 by 640 requested gives a scale of 1.6875 and a width of
        // 1138.
        m_scale = m_frameSize.height / m_requestedSize.height;
        m_designSize.width = std::round(m_frameSize.width / m_scale);
    }
    else
    {
        m_scale = m_frameSize.width / m_requestedSize.width;
        m_designSize.height = std::round(m_frameSize.height / m_scale);
    }
}

Point View::toDesignPoint(const Point& pixel) const
{
    // Flips the vertical axis: with a frame height of 1080 and a scale of 2, pixel (200, 80)
    // becomes (100, 500).
    return Point(pixel.x, m_frameSize.height - pixel.y) / m_scale;
}

} // namespace engine
