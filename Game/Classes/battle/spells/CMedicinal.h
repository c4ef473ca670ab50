// The plain spell, and the base of the other kinds: enemies have its buff while they are inside its area.
#pragma once

#include "battle/spells/IMedicinal.h"

#include <map>

class CMedicinal : public IMedicinal
{
public:
    ~CMedicinal() override { stopSound(); }

    void setToyManager(CToyManager* world) override { m_world = world; }
    void setBuffId(int buffId) override { m_buffId = buffId; }
    void setMyPos(const CellPos& cell) override { m_pos = cell; }
    void setRadius(int radius) override { m_radius = radius; }
    // Kept with the spell; no kind of spell limits or widens its reach by them.
    void setNumLimit(int limit) override { m_numLimit = limit; }
    void setEffectRange(int range) override { m_effectRange = range; }
    void setLastTime(int ms) override { m_lastTime = ms; }
    void setCamp(CAMP_TYPE camp) override { m_camp = camp; }
    void setTargetTpye(TOY_CLASS_FOR_AI targetType) override { m_targetType = targetType; }
    void setConfig(const StrategyConfig* config) override { m_config = config; }
    void setInfo(const StrategyUpgradeData* info) override { m_info = info; }
    const StrategyConfig* getConfig() const override { return m_config; }
    void setEffectFrame(int frame) override { m_effectFrame = frame; }
    int getEffectFrame() const override { return m_effectFrame; }

    void onEnter() override;
    bool isOutOfTime() const override;
    void onExit() override;
    void onJoin(CToy* toy) override;
    void onMove(CToy* toy, const CellPos& previousCell) override;
    void onToyDead(CToy* toy) override;

protected:
    virtual CAMP_TYPE getTargetCamp() const;

    // Whether the spell acts on a unit of the target camp that is there when it starts.
    virtual bool isMyTarget(const CToy& toy) const;
    virtual void onToyJoinArea(CToy& toy);
    virtual void onToyLeaveArea(CToy& toy);
    virtual void doEffectToToy(CToy& toy);
    virtual void doRemoveEffectFromToy(CToy& toy);
    virtual void doEndEfffect();

    void stopSound();

    CToyManager* m_world = nullptr;
    const StrategyUpgradeData* m_info = nullptr;
    CellPos m_pos = kNoCell;
    CAMP_TYPE m_camp = CAMP_TYPE::None;
    int m_buffId = -1;

private:
    bool isMyTargetToy(const CToy* toy) const;
    ToyList collectAllToy() const;
    void doStartEffect();
    bool _covers(const CToy& toy) const;
    bool _covers(const CellPos& cell) const;
    const CToy* _anyToyOfTheScene() const;

    const StrategyConfig* m_config = nullptr;
    TOY_CLASS_FOR_AI m_targetType = TOY_CLASS_FOR_AI::None;
    int m_radius = 0;
    int m_numLimit = 0;
    int m_effectRange = 0;
    int m_lastTime = 0;
    int m_endTime = 0;
    int m_effectFrame = -1;
    std::map<int, CToy*> m_toysInArea; // By running id.
    unsigned m_groundEffect = 0;
    unsigned m_soundHandle = 0;
};
