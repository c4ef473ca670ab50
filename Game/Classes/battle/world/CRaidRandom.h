// The battle's random source, a 32-bit Mersenne Twister. Servers and recorded battles rely on its exact sequence.
#pragma once

#include <array>
#include <cstdint>

class CRaidRandom
{
public:
    CRaidRandom();

    // Reseeds. The 624th output after a reset is skipped: recorded battles depend on that.
    void reset(std::uint32_t seed);

    std::uint32_t rand();

    // A roll between a and b inclusive, in either order. Draws nothing when they are equal.
    int getRandInt(int a, int b);

    // Draws since the last reset.
    std::uint32_t getDrawCount() const { return m_drawCount; }

private:
    static constexpr int kStateSize = 624;

    void _seed(std::uint32_t seed);
    void _nextState();

    std::array<std::uint32_t, kStateSize> m_state{};
    int m_next = 0;
    int m_left = 1;
    std::uint32_t m_drawCount = 0;
};

// The source that the sessions hand to the world.
extern CRaidRandom g_Random;
