// The older design's damage ratios, attack type against defence type, and its skill-parameter functions.
#pragma once

#include <array>
#include <cstdint>

struct T_SkillInfo;

class ParaManager
{
public:
    static ParaManager* Instance();
    // Destroys the instance; the next `Instance` reads the table again.
    static void Release();
    void LoadRatio();

    // 0 for a type outside the table.
    float GetAttackRatio(unsigned char attackType, unsigned char defenceType) const;
    // 0 for an unknown function.
    int CallFunction(unsigned short id, const T_SkillInfo* info, int a, int b) const;

private:
    static constexpr unsigned TypeCount = 8;

    std::array<std::array<std::uint16_t, TypeCount>, TypeCount> m_thousandths{};
};
