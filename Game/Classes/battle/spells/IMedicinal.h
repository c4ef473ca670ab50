// A strategy spell ("medicinal"): for a while it acts on the units around one cell. The world's spell manager owns it.
#pragma once

#include "battle/BattleTypes.h"
#include "battle/buffs/IBuffMaster.h"

class CToyManager;
struct StrategyConfig;
struct StrategyUpgradeData;

class IMedicinal : public IBuffMaster
{
public:
    virtual void setToyManager(CToyManager* world) = 0;
    virtual void setBuffId(int buffId) = 0;
    virtual void setMyPos(const CellPos& cell) = 0;
    virtual void setRadius(int radius) = 0;
    virtual void setNumLimit(int limit) = 0;
    virtual void setLastTime(int ms) = 0;

    // The caster's camp.
    virtual void setCamp(CAMP_TYPE camp) = 0;
    virtual void setEffectRange(int range) = 0;
    virtual void setTargetTpye(TOY_CLASS_FOR_AI targetType) = 0;
    virtual void setConfig(const StrategyConfig* config) = 0;
    virtual void setInfo(const StrategyUpgradeData* info) = 0;
    virtual const StrategyConfig* getConfig() const = 0;

    // The battle frame at which a delayed spell starts.
    virtual void setEffectFrame(int frame) = 0;
    virtual int getEffectFrame() const = 0;

    virtual void onEnter() = 0;
    virtual bool isOutOfTime() const = 0;
    virtual void onExit() = 0;

    // A unit has joined the battle.
    virtual void onJoin(CToy* toy) = 0;
    virtual void onMove(CToy* toy, const CellPos& previousCell) = 0;
    virtual void onToyDead(CToy* toy) = 0;
};
