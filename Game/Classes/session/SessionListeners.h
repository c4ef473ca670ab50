// How the battle sessions tell their screens what happens.
#pragma once

struct ToyParam;

enum class eBATTLE_EVENT
{
    Entered = 4,
};

enum class eARENA_EVENT
{
    Entered = 1,
};

class IBattleListener
{
public:
    virtual ~IBattleListener() = default;
    virtual void onBattle(eBATTLE_EVENT event, ToyParam* param) = 0;
};

class IArenaListener
{
public:
    virtual ~IArenaListener() = default;
    virtual void onArena(eARENA_EVENT event) = 0;
};
