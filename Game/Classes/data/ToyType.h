// The kinds of battle unit, by which the AI table and the model registry are keyed.
#pragma once

enum class E_TOY_TYPE
{
    Building = 0,
    Soldier = 1,
    Hero = 2,
    Mirror = 3,
};
