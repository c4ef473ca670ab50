// A value for each extra attribute up to `Last`. Attributes beyond it read as 0 and ignore writes.
#pragma once

#include "battle/BattleTypes.h"

#include <array>
#include <cstddef>

template <ExtraAttr Last>
class AttrTable
{
public:
    int get(ExtraAttr attr) const { return _holds(attr) ? m_values[_index(attr)] : 0; }
    void add(ExtraAttr attr, int value) { set(attr, get(attr) + value); }

    void set(ExtraAttr attr, int value)
    {
        if (_holds(attr))
            m_values[_index(attr)] = value;
    }

    void addAll(const AttrTable& other, int factor)
    {
        for (std::size_t i = 0; i < kSize; ++i)
            m_values[i] += factor * other.m_values[i];
    }

private:
    static constexpr std::size_t kSize = static_cast<std::size_t>(Last) + 1;

    static std::size_t _index(ExtraAttr attr) { return static_cast<std::size_t>(attr); }
    static bool _holds(ExtraAttr attr) { return _index(attr) < kSize; }

    std::array<int, kSize> m_values{};
};

// What buffs and fixed extras can change.
using BuffAttrs = AttrTable<ExtraAttr::DamagePerTick>;
using PassiveAttrs = AttrTable<ExtraAttr::PreferTarget>;
