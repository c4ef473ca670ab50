#include "scene/nodes/AStarWalk.h"

#include "Engine/base/Clock.h"

#include <algorithm>
#include <cstdlib>

AStarWalk* AStarWalk::Instance()
{
    static AStarWalk instance;
    return &instance;
}

void AStarWalk::randomize()
{
    srand48(static_cast<long>(engine::Clock::wallSeconds()));
}

int AStarWalk::randGet(int count)
{
    return static_cast<int>(lrand48() % std::max(count, 1));
}
