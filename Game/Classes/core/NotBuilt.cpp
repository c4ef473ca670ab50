/*
 * Turns a NOT_BUILT() marker into a warning naming the function.
 */
#include "core/NotBuilt.h"

#include "core/Log.h"

void reportNotBuilt(const char* function)
{
    LOG_WARNING("Not built: %s", function);
}
