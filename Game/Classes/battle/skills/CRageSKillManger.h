// The attacking player's rage bar, which pays for the heroes' skills, and the cool-downs of those skills.
// The world owns it; the battle HUD listens to it. A "rage id" is a hero's running id.
#pragma once

#include "battle/world/CFrameDelayCall.h"
#include "core/VectorRegister.h"

#include <map>

class CToy;
class CToyManager;

class IRageEvent
{
public:
    virtual ~IRageEvent() = default;

    virtual void onSkillCoolDownOver(int rageId) = 0;
    virtual void onSkillCastSueecss(int rageId, int coolDownFrames) = 0;

    // Gains are reported at whole seconds of battle time, spendings at once.
    virtual void onRageUpdate(int rage) = 0;
    virtual void onCoolDownLeftNotice(int rageId, int framesLeft) = 0;
};

enum class SkillReadiness
{
    Castable = 1,
    RageShort = 2,
    CoolingDown = 3,
    NoSkill = 4,
};

class CRageSKillManger : public VectorRegister<IRageEvent>, public IFrameDelayCallEvent
{
public:
    CRageSKillManger(CToyManager& world, CFrameDelayCall& frameCalls) : m_world(world), m_frameCalls(frameCalls) {}

    // Reads the maximum from the global rules.
    void init();
    void reset();

    int getRage() const { return m_rage; }
    int getMaxRage() const { return m_maxRage; }
    void setMaxRage(int maxRage) { m_maxRage = maxRage; }
    void addRage(int rage);
    void decRage(int rage);

    // Gains the rage for the battle time since the last call.
    void updateRage();

    void iniSkill(int rageId, int coolDownFrames);
    CToy* getToyByRageId(int rageId) const;

    // What the hero's next cast costs; more than the maximum when there is no such hero.
    int getToyRage(int rageId) const;
    bool isRageEnough(int rageId) const { return m_rage >= getToyRage(rageId); }
    SkillReadiness canCastSkill(int rageId) const;
    bool castSkill(int rageId);

    void onFrameTimeUp(int rageId, int) override;
    void onFrameNotice(int rageId, int, int framesLeft) override;

private:
    struct Skill
    {
        int coolDownFrames = 0;
        bool ready = true;
    };

    void dispatchRage(bool force);

    CToyManager& m_world;
    CFrameDelayCall& m_frameCalls;
    int m_rage = 0;
    int m_maxRage = 0;
    int m_lastUpdateTime = 0;
    std::map<int, Skill> m_skills;
};
