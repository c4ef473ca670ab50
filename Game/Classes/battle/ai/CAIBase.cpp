/*
 * Runs the state machine of a battle AI: one behaviour is current, gets the run calls and is
 * swapped on request. Targets come from the choice strategy or from an order, and the setters keep
 * the units' enemy lists in step. A path waits in m_path until startWalk hands it to the walk,
 * which needs a host. Stuns and beat-backs interrupt this and end in a new choice.
 */
#include "battle/ai/CAIBase.h"

#include "battle/units/CToy.h"

namespace
{

constexpr float kBeatBackSpeed = 10.015f; // cells per ms
constexpr float kRestingDirection = 3.1415927f;

} // namespace

void CAIBase::setHost(CToy* host)
{
    if (!host)
        return;
    m_host = host;
    for (const auto* role : {&m_attack, &m_idle, &m_move, &m_coolDown, &m_think, &m_skill})
    {
        if (*role)
            (*role)->setHost(host);
    }
    if (m_choice)
        m_choice->setHost(host);
    m_vertigo.setHost(host);
    m_walk.setHost(host);
    m_beatBack.setHost(host);
    m_alwaysWalk.setHost(host);
    // Comes last, so that a subclass can hand the host to parts the base does not hold.
    doOnSetHost(host);
}

void CAIBase::doRun()
{
    if (m_current)
        m_current->run();
}

void CAIBase::changeBehavior(IBehavior* behavior)
{
    // A null behaviour leaves the present state running, so a role that was never assembled is
    // passed over.
    if (!behavior || isIn(behavior->getType()) || isCanNotChangeBehavior())
        return;
    if (m_current)
        m_current->onExit();
    // Set before onEnter, so that a change requested from within it leaves the new state, not the
    // old one.
    m_current = behavior;
    behavior->onEnter();
}

// Being among a unit's enemies is what lets this AI hear of its death.
void CAIBase::setMyTarget(CToy* target)
{
    if (target == m_target)
        return;
    // While the old target is also the lock target, the host stays among its enemies, as it must
    // still hear of that death.
    if (m_target && m_target != m_lockTarget)
        m_target->removeEnemy(m_host);
    m_target = target;
    if (target)
        target->addEnemy(m_host);
}

void CAIBase::setLockTarget(CToy* target)
{
    if (target == m_lockTarget)
        return;
    if (m_lockTarget)
        m_lockTarget->removeEnemy(m_host);
    m_lockTarget = target;
    if (target)
        target->addEnemy(m_host);
}

void CAIBase::doChoice()
{
    stopWalk();
    m_revengeAllowed = true;
    if (!m_choice)
        return;
    // A living lock target is kept and only the way to it is sought anew; a dead or missing one
    // brings a free choice.
    const bool isCommitted = m_lockTarget && !m_lockTarget->isDead();
    setMyTarget(isCommitted ? m_choice->getPathTo(m_lockTarget) : m_choice->chooseNextTarget(m_host));
    setLockTarget(m_choice->getLockTarget());
}

void CAIBase::clearChoice()
{
    stopWalk();
    commitTo(nullptr);
    m_revengeAllowed = true;
}

void CAIBase::think()
{
    changeBehavior(m_think.get());
    doChoice();
}

void CAIBase::forceToAttack(CToy* target)
{
    if (!target || !target->isLiving())
        return;
    clearChoice();
    commitTo(target);
    // Has to follow clearChoice, which allows revenge again. canReveng() then stays false until
    // the next choice.
    m_revengeAllowed = false;
    attack();
}

void CAIBase::alwaysToGo(const CellPos& cell, int range)
{
    clearChoice();
    if (m_choice)
        m_choice->getPathTo(m_host->getPos(), cell, m_path, range);
    startWalk();
    m_revengeAllowed = false;
    changeBehavior(&m_alwaysWalk);
}

// A second stun does not start afresh: it replaces the length of the running one.
bool CAIBase::makeVertigo(int ms)
{
    if (!m_host || m_host->isInvincible())
        return false;
    m_vertigo.setDelayFrame(ms);
    changeBehavior(&m_vertigo);
    return true;
}

// The slide is laid out but never walked, as beat-back is no walking state. Recorded battles rely on the unit staying.
void CAIBase::onBeatBackTo(const CellPos* landing)
{
    if (!m_host || !landing) // Nothing to slide to, and no unit to stop.
        return;
    changeBehavior(&m_beatBack);
    // Must come before the path is laid out, as it empties m_path.
    stopWalk();
    m_path = {m_host->getFocusPoint(), *landing};
    m_walk.setPath(m_path);
    m_walk.setFallBack(true);
    m_walk.setSpeed_MS(kBeatBackSpeed);
    commitTo(nullptr);
}

void CAIBase::onBeatBackOver()
{
    m_walk.setFallBack(false);
    stopWalk();
    m_walk.useHostSpeed();
    think();
    // The choice just made also settles any rethink noted during the slide.
    m_rethinkPending = false;
}

void CAIBase::stopWalk()
{
    m_walk.clearPath();
    m_path.clear();
}

void CAIBase::errorToIdle()
{
    m_walk.clearPath();
    changeBehavior(m_idle.get());
    commitTo(nullptr);
}

CellPos CAIBase::getAltarPos() const
{
    return m_host ? m_host->getPos() : kNoCell;
}

void CAIBase::idleOver()
{
    if (m_host)
        doRethink();
}

void CAIBase::vertigOver()
{
    // No think state is entered. The stun is still the current behaviour here, and what follows
    // can replace it only once m_vertigo.isOver() holds.
    doChoice();
    onThinkOver();
}

void CAIBase::onActivateChange()
{
    if (!m_host || !m_host->isAlive())
        return;
    onResetPosition();
    // A unit on a forced walk keeps its order: no target is chosen, and its model is shown but not
    // turned.
    const bool isOnOrders = isIn(BehaviorType::AlwaysWalk);
    if (!isOnOrders)
    {
        doChoice();
        changeBehavior(m_think.get());
    }
    activateModel(!isOnOrders);
    doOnActivateChange();
}

void CAIBase::onResetPosition()
{
    if (m_host)
        m_walk.setCoordinate(m_host->getPos().x, m_host->getPos().y);
}

void CAIBase::activateModel(bool full)
{
    IModel* const model = m_host->getModel();
    if (!model)
        return;
    model->setVisible(true);
    if (!full)
        return;
    model->setNodeVisible("shadow", true);
    if (m_target)
        m_host->doChangeDirection(m_target);
    else
        model->setDirection(kRestingDirection);
    model->changeFace("idle", IModel::kKeepDirection);
}

void CAIBase::commitTo(CToy* target)
{
    setMyTarget(target);
    setLockTarget(target);
}

void CAIBase::startWalk()
{
    m_walk.setPath(m_path);
    m_host->changeMovementState(&m_walk);
}

void CAIBase::aimAttack()
{
    if (m_attack)
        m_attack->setTarget(m_target);
}

void CAIBase::resumeAfterCoolDown()
{
    if (!m_rethinkPending)
    {
        attack();
        return;
    }
    think();
    m_rethinkPending = false;
}

bool CAIBase::isMyTarget(const CToy* unit) const
{
    return unit && m_host && unit->getCamp() == CAMP_TYPE::Attacker && !unit->isDead() && m_host->canStrike(*unit);
}

void CAIBase::replace(std::unique_ptr<IBehavior>& role, std::unique_ptr<IBehavior> behavior)
{
    // m_current does not own its behaviour, so it must let go before the old one is destroyed.
    // There is then no state until the next change.
    if (m_current == role.get())
        m_current = nullptr;
    role = std::move(behavior);
}
