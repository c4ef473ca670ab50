// The battle clock: milliseconds of battle time, moved on by the world in fixed steps and never by the wall clock.
#pragma once

#include <cstdint>

class CBattleTimer
{
public:
    void reset() { m_time = 0; }
    void advance(std::uint32_t ms) { m_time += ms; }
    std::uint32_t getTime() const { return m_time; }

private:
    std::uint32_t m_time = 0;
};

// The clock that the sessions hand to the world.
inline CBattleTimer g_BattleTimer;
