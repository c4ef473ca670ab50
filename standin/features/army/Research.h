// The one upgrade that the strategic house, or the trap workshop, runs at a time.
#pragma once

#include "Engine/base/Clock.h"

#include <algorithm>

namespace standin
{
struct Research
{
    template <class Fields>
    friend void keep(Fields& archive, Research& research)
    {
        archive("id", research.id)("end", research.end);
    }

    static Research startingNow(int id, int seconds) { return {id, engine::Clock::wallSeconds() + seconds}; }

    bool isRunning() const { return id != 0; }
    bool isDue() const { return isRunning() && secondsLeft() == 0; }
    int secondsLeft() const { return static_cast<int>(std::max<std::time_t>(end - engine::Clock::wallSeconds(), 0)); }

    int id = 0; // 0 for none.
    std::time_t end = 0;
};
} // namespace standin
