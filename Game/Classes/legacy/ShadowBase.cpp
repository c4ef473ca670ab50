#include "legacy/ShadowBase.h"

ShadowBase::ShadowBase()
{
    // The batch grows as it needs to, so the capacity is only the number that the map expected.
    initWithFile("resource/scene/shadow.png");
}
