// How the raid, arena and replay sessions tell the screens what happens. Each session is a VectorRegister of its
// interface.
#pragma once

class CToy;
struct ToyParam;

// The parameter is null unless a comment gives its values.
enum class eBATTLE_EVENT
{
    PlayerInfo = 0,
    BuildingsPlaced = 1,
    AttackersReady = 2,
    HeroQueued = 3,
    Entered = 4,
    Started = 5, // Scouting begins.
    FightBegan = 7,
    Ended = 8,
    Clock = 9,           // About once a second of battle time.
    StarGained = 10,     // the new star count
    ResourceLooted = 11, // an E_RESOURCE_TYPE; the amount just looted
    DestroyPercent = 12, // the new percent
    FlagsReady = 13,
    FlagPlaced = 14,
};

enum class eSTRATEGY_EVENT
{
    CoolDown = 0,
    Cast = 1,
};

class IBattleListener
{
public:
    virtual void onBattle(eBATTLE_EVENT event, ToyParam* param) = 0;
    virtual void onHpChange(int /*oldHp*/, const CToy*) {}
    virtual void onRageChange(int /*oldRage*/, const CToy*) {}
    virtual void onToyDead(const CToy*) {}
    virtual void onUpdateStrategy(eSTRATEGY_EVENT, unsigned /*spellIndex*/) {}
    // The battle's units are about to be destroyed: forget them.
    virtual void onBattleReset() {}

protected:
    ~IBattleListener() = default;
};

enum class eARENA_EVENT
{
    Clock = 0,
    Entered = 1,
    PlayerInfo = 2,
    DataReady = 3,
    FightBegan = 4,
};

class IArenaListener
{
public:
    virtual void onArena(eARENA_EVENT event) = 0;
    virtual void onHpChange(int /*oldHp*/, const CToy*) {}

protected:
    ~IArenaListener() = default;
};

enum class eRECORD_EVENT
{
    Entered = 0,
    DataReady = 1,
    Clock = 2,
    Ended = 3,
};

class IRecordListener
{
public:
    virtual void onRecordEvent(eRECORD_EVENT event) = 0;

protected:
    ~IRecordListener() = default;
};
