/*
 * Flips a touch's y against the design height (300 of 320 becomes 20) and deregisters dying
 * delegates.
 */
#include "Engine/input/Touch.h"

#include "Engine/base/View.h"
#include "Engine/input/TouchDispatcher.h"

namespace engine
{

Point Touch::getLocationInView() const
{
    return {m_location.x, View::shared().getDesignSize().height - m_location.y};
}

TouchDelegate::~TouchDelegate()
{
    TouchDispatcher::shared().forget(this);
}

} // namespace engine
