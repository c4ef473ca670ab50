/*
 * Generates random words in blocks of 624: _seed() fills the state, _nextState() refreshes it, and
 * rand() hands out one tempered word per call.
 */
#include "battle/world/CRaidRandom.h"

#include <algorithm>

namespace
{
// The published parameters of MT19937.
constexpr std::uint32_t kDefaultSeed = 19650218;
constexpr std::uint32_t kSeedMultiplier = 1812433253;
constexpr std::uint32_t kUpperBit = 0x80000000;
constexpr std::uint32_t kTwistMatrix = 0x9908b0df;
constexpr int kMiddleOffset = 397;

// Works on a copy, because _nextState() needs the raw words.
std::uint32_t temper(std::uint32_t word)
{
    word ^= word >> 11;
    word ^= (word << 7) & 0x9d2c5680;
    word ^= (word << 15) & 0xefc60000;
    return word ^ (word >> 18);
}
} // namespace

CRaidRandom g_Random;

CRaidRandom::CRaidRandom()
{
    // m_left stays 1, so the first rand() builds the first block. reset() builds it at once
    // instead, which is why the two paths count down differently.
    _seed(kDefaultSeed);
}

void CRaidRandom::reset(std::uint32_t seed)
{
    _seed(seed);
    _nextState();
    m_drawCount = 0;
}

std::uint32_t CRaidRandom::rand()
{
    if (--m_left == 0)
        _nextState();
    ++m_drawCount;
    return temper(m_state[m_next++]);
}

int CRaidRandom::getRandInt(int a, int b)
{
    // Returning without a draw keeps later rolls in their place in the sequence.
    if (a == b)
        return a;
    const int low = std::min(a, b);
    // Counted in 64 bits: the span of every int would wrap to a zero divisor in 32.
    const auto range = static_cast<std::uint64_t>(std::int64_t{std::max(a, b)} - low + 1);
    return low + static_cast<int>(rand() % range);
}

void CRaidRandom::_seed(std::uint32_t seed)
{
    m_state[0] = seed;
    for (std::uint32_t i = 1; i < kStateSize; ++i)
        m_state[i] = kSeedMultiplier * (m_state[i - 1] ^ (m_state[i - 1] >> 30)) + i;
}

void CRaidRandom::_nextState()
{
    for (int i = 0; i < kStateSize; ++i)
    {
        const std::uint32_t mixed = (m_state[i] & kUpperBit) | (m_state[(i + 1) % kStateSize] & ~kUpperBit);
        // Works in place: from i = 227 on, the middle word is one already refreshed in this pass,
        // so the loop must run upward.
        m_state[i] = m_state[(i + kMiddleOffset) % kStateSize] ^ (mixed >> 1) ^ (mixed & 1 ? kTwistMatrix : 0);
    }
    m_next = 0;
    m_left = kStateSize;
}
