#include "Engine/input/Touch.h"

#include "Engine/input/TouchDispatcher.h"

namespace engine
{

TouchDelegate::~TouchDelegate()
{
    TouchDispatcher::shared().forget(this);
}

} // namespace engine
