// The mind of a battle unit, which owns it: a state machine whose states are behaviours. A behaviour reports when it
// is done, and the concrete AI picks the next one.
#pragma once

#include "battle/ai/CWalkState.h"
#include "battle/behaviours/BasicBehaviors.h"
#include "battle/targeting/IChoiceStrategy.h"

#include <memory>

class CAIBase
{
public:
    CAIBase() = default;
    CAIBase(const CAIBase&) = delete;
    CAIBase& operator=(const CAIBase&) = delete;
    virtual ~CAIBase() = default;

    // Assembly. Any part may be null; setHost comes last, as it hands the host on to them.
    void setAttackBehavior(std::unique_ptr<IBehavior> behavior) { replace(m_attack, std::move(behavior)); }
    void setCoolDownBehavior(std::unique_ptr<IBehavior> behavior) { replace(m_coolDown, std::move(behavior)); }
    void setIdelBehavior(std::unique_ptr<IBehavior> behavior) { replace(m_idle, std::move(behavior)); }
    void setMoveBehavior(std::unique_ptr<IBehavior> behavior) { replace(m_move, std::move(behavior)); }
    void setThinkBehavior(std::unique_ptr<IBehavior> behavior) { replace(m_think, std::move(behavior)); }
    void setSkillBehavior(std::unique_ptr<IBehavior> behavior) { replace(m_skill, std::move(behavior)); }
    virtual void setTacticSkill(std::unique_ptr<IBehavior>) {}
    void setChoiceStrategy(std::unique_ptr<IChoiceStrategy> strategy) { m_choice = std::move(strategy); }
    void setHost(CToy* host);
    void init() { changeBehavior(m_idle.get()); }

    // The state machine. A behaviour of the current type is not entered again, and nothing ends a stun early.
    virtual void doRun();
    void changeBehavior(IBehavior* behavior);
    IBehavior* getStrategy() const { return m_current; }
    bool isIn(BehaviorType type) const { return m_current && m_current->getType() == type; }
    bool isInBeatBackStatus() const { return isIn(BehaviorType::BeatBack); }
    bool isInVertigo() const { return isIn(BehaviorType::Vertigo); }
    bool isWalking() const { return isIn(BehaviorType::Move) || isIn(BehaviorType::AlwaysWalk); }
    bool isCanNotChangeBehavior() const { return isInVertigo() && !m_vertigo.isOver(); }
    bool isNeedLeaveEndPoint() const { return !m_current || m_current->isNeedLeaveEndPoint(); }
    virtual bool isProcessSkill() const { return false; }

    // Targets. The lock target is the one committed to; the target differs from it while a wall is in the way.
    CToy* getTarget() const { return m_target; }
    CToy* getLockTarget() const { return m_lockTarget; }
    CToy* getSecondTargetToy() const { return m_choice ? m_choice->getSecond() : nullptr; }
    void setMyTarget(CToy* target);
    void setLockTarget(CToy* target);
    virtual void doChoice();
    void clearChoice();
    virtual void think();
    // Thinks again as soon as the current state allows.
    virtual void doRethink() = 0;
    virtual void attack() {}
    bool canReveng() const { return m_revengeAllowed && !isInVertigo(); }
    void setReveng(bool allowed) { m_revengeAllowed = allowed; }

    // Orders from outside.
    void forceToAttack(CToy* target);
    void alwaysToGo(const CellPos& cell, int range);
    virtual void focusToTarget(CToy*) {}
    bool makeVertigo(int ms);
    void onBeatBackTo(const CellPos* landing);
    void stopWalk();
    void errorToIdle();
    virtual void toCastSkill() {}
    virtual void castSkill(bool /*requested*/) {}
    virtual void toCastTacticSkill() {}
    virtual void setAltarPos(const CellPos&) {}
    virtual CellPos getAltarPos() const;

    // Reports from the behaviours and the walk.
    virtual void idleOver();
    virtual void onThinkOver() {}
    virtual void onArrived() {}
    virtual void onJump() {}
    virtual void onAttackOver() {}
    virtual void onSkillCastOver() {}
    virtual void onCoolDownOver() {}
    void onBeatBackOver();
    void vertigOver();

    // Reports from the host and from other units.
    virtual void onActivateChange();
    void onResetPosition();
    virtual void onDead(CToy* /*killer*/) {}
    virtual void onTargetDead(CToy* /*dead*/) {}
    virtual void doAddEnemy(CToy*) {}
    virtual void doRemoveEnemy(CToy*) {}
    virtual void doAddTarget(CToy* /*enteredRange*/) {}
    virtual void doRemoveTarget(CToy* /*leftRange*/) {}
    virtual void onUnderAttack(CToy* /*attacker*/) {}
    virtual void onRevengecry(CToy* /*attacker*/) {}
    virtual void onCallOut(CToy* /*attacker*/) {}

protected:
    virtual void doOnSetHost(CToy*) {}
    virtual void doOnActivateChange() {}

    void activateModel(bool full);
    void commitTo(CToy* target);
    void startWalk();
    void aimAttack();
    // Ends a cool-down: thinks when that was asked for meanwhile, else attacks again.
    void resumeAfterCoolDown();
    // A living unit of the attacking camp that the host can hit: what towers and traps look for.
    bool isMyTarget(const CToy* unit) const;

    CToy* m_host = nullptr;
    CToy* m_target = nullptr;
    CToy* m_lockTarget = nullptr;
    bool m_rethinkPending = false;
    CellPath m_path;
    CWalkState m_walk;
    std::unique_ptr<IChoiceStrategy> m_choice;
    std::unique_ptr<IBehavior> m_attack;
    std::unique_ptr<IBehavior> m_idle;
    std::unique_ptr<IBehavior> m_move;
    std::unique_ptr<IBehavior> m_coolDown;
    std::unique_ptr<IBehavior> m_think;
    std::unique_ptr<IBehavior> m_skill;

private:
    void replace(std::unique_ptr<IBehavior>& role, std::unique_ptr<IBehavior> behavior);

    IBehavior* m_current = nullptr;
    CVertigoBehavior m_vertigo;
    CBeatBackBehavior m_beatBack;
    CAlwaysWalk m_alwaysWalk;
    bool m_revengeAllowed = true;
};
