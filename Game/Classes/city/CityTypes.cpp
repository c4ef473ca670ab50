/*
 * Narrows the timer's count to int, dropping any fraction.
 */
#include "city/CityTypes.h"

#include "core/SSTimer.h"

int citySeconds()
{
    return static_cast<int>(SSTimer::getTimeCountSEC());
}
