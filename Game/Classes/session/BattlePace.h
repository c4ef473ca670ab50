// How a session moves its battle on: the step, the speed, and the beat of the HUD's clock.
#pragma once

#include <cstdint>

// Moves the battle time on by one step, and then the world.
void stepBattleWorld();

// Steps per battle tick. The raid and replay sessions share it, and the models' animations follow it.
int getBattleSpeed();
void resetBattleSpeed();
// Past the fastest it starts again at 1.
void doubleBattleSpeed(int fastest);

// The battle time at which the screens last heard of the clock.
class ClockMark
{
public:
    std::uint32_t time() const { return m_time; }
    void reset(std::uint32_t time = 0) { m_time = time; }

    // True when more than a second has passed, and the screens are to hear of it.
    bool advance(std::uint32_t now);

private:
    std::uint32_t m_time = 0;
};
