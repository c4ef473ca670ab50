// A fingerprint of a whole battle, for checking that two runs of it went the same way. Feed it after every step.
#pragma once

#include <cstdint>

class CToyManager;

class BattleStateHash
{
public:
    // Folds in the number of random draws so far and every unit's id, HP, cell and fine position.
    void addStep(const CToyManager& world);

    std::uint64_t value() const { return m_value; }

private:
    static constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325;
    static constexpr std::uint64_t kFnvPrime = 0x100000001b3;

    void _add(std::uint32_t word) { m_value = (m_value ^ word) * kFnvPrime; }

    std::uint64_t m_value = kFnvOffsetBasis;
};
