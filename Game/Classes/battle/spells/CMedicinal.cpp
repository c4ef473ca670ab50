/*
 * Runs one spell over a round area from onEnter to onExit. Units inside at the start are taken in
 * at once; later ones come through onJoin and onMove. m_toysInArea records who has the effect, so
 * that it is given once per stay and withdrawn from those who got it. The derived kinds change the
 * target camp or the effect and keep this frame.
 */
#include "battle/spells/CMedicinal.h"

#include "battle/feedback/IBattleFeedback.h"
#include "battle/units/CToy.h"
#include "battle/world/CCell.h"
#include "battle/world/CToyManager.h"
#include "data/battle/StrategyConfigMgr.h"

#include <algorithm>
#include <iterator>

void CMedicinal::onEnter()
{
    if (!m_world)
        return;
    // Entered at 5000 with a duration of 3000, the spell is out of time from 8000 on, that moment
    // included.
    m_endTime = m_world->getBattleTime() + m_lastTime;
    doStartEffect();
    // Walks a list of its own, so an effect that changes the world's list does not disturb the
    // loop.
    for (CToy* toy : collectAllToy())
    {
        if (_covers(*toy))
            onToyJoinArea(*toy);
    }
}

bool CMedicinal::isOutOfTime() const
{
    return !m_world || m_world->getBattleTime() >= m_endTime;
}

void CMedicinal::onExit()
{
    // Calls the removal directly: onToyLeaveArea would erase entries from the map under the loop,
    // and a derived kind may have emptied it.
    for (const auto& [id, toy] : m_toysInArea)
        doRemoveEffectFromToy(*toy);
    doEndEfffect();
}

void CMedicinal::onJoin(CToy* toy)
{
    if (isMyTargetToy(toy) && _covers(*toy))
        onToyJoinArea(*toy);
}

void CMedicinal::onMove(CToy* toy, const CellPos& previousCell)
{
    if (!isMyTargetToy(toy))
        return;
    // The unit must already stand on its new cell when this is called. Both ends are measured cell
    // to cell, and a move within the area changes nothing.
    const bool wasInside = _covers(previousCell);
    const bool isInside = _covers(toy->getPos());
    if (wasInside && !isInside)
        onToyLeaveArea(*toy);
    else if (!wasInside && isInside)
        onToyJoinArea(*toy);
}

void CMedicinal::onToyDead(CToy* toy)
{
    // There is no effect to withdraw: death has cleaned the unit's buffs.
    if (toy)
        m_toysInArea.erase(toy->getID());
}

CAMP_TYPE CMedicinal::getTargetCamp() const
{
    return CToyManager::getEnemyCamp(m_camp);
}

bool CMedicinal::isMyTarget(const CToy& toy) const
{
    return toy.isLiving() && !toy.isTrap();
}

bool CMedicinal::isMyTargetToy(const CToy* toy) const
{
    // Later arrivals are judged by camp and death alone; m_targetType and isMyTarget count for
    // those present at the start.
    return toy && toy->getCamp() == getTargetCamp() && !toy->isDead();
}

ToyList CMedicinal::collectAllToy() const
{
    ToyList targets;
    if (const ToyList* toys = m_world->getToysByClass(getTargetCamp(), m_targetType))
        std::ranges::copy_if(*toys, std::back_inserter(targets), [this](const CToy* toy) { return isMyTarget(*toy); });
    return targets;
}

void CMedicinal::onToyJoinArea(CToy& toy)
{
    // A unit may be reported again while it is still recorded, and must not get the effect twice.
    if (m_toysInArea.contains(toy.getID()))
        return;
    doEffectToToy(toy);
    m_toysInArea.emplace(toy.getID(), &toy);
}

void CMedicinal::onToyLeaveArea(CToy& toy)
{
    // Withdraws the effect only if the unit was recorded as having it.
    if (m_toysInArea.erase(toy.getID()) > 0)
        doRemoveEffectFromToy(toy);
}

void CMedicinal::doEffectToToy(CToy& toy)
{
    toy.addBuff(m_buffId, this);
}

void CMedicinal::doRemoveEffectFromToy(CToy& toy)
{
    toy.delBuff(m_buffId, this);
}

void CMedicinal::doStartEffect()
{
    // With no defender in the scene the start is silent as well: the return skips the sound along
    // with the ground effect.
    const CToy* toy = _anyToyOfTheScene();
    if (!toy)
        return;
    if (IModel* model = toy->getModel(); model && m_info)
    {
        m_groundEffect =
            model->playGroundEffect(m_info->effectId, static_cast<float>(m_pos.x), static_cast<float>(m_pos.y));
    }
    if (m_config && m_config->soundId != 0)
    {
        const unsigned sound = IBattleFeedback::current().playSound(m_config->soundId, m_config->soundCycle);
        // The handle is kept for a looping sound only, so a single sound plays to its end even if
        // the spell is over sooner.
        m_soundHandle = m_config->soundCycle ? sound : 0;
    }
}

void CMedicinal::doEndEfffect()
{
    const CToy* toy = _anyToyOfTheScene();
    if (toy && toy->getModel() && m_groundEffect != 0)
        toy->getModel()->stopEffect(m_groundEffect);
    // Also with no defender left to lend a model: a looping sound would play on after the spell.
    stopSound();
}

void CMedicinal::stopSound()
{
    if (m_soundHandle != 0)
        IBattleFeedback::current().stopSound(m_soundHandle);
    // Forgotten once stopped, because the destructor calls this again after onExit.
    m_soundHandle = 0;
}

bool CMedicinal::_covers(const CToy& toy) const
{
    return toy.getDistance(m_pos) <= m_radius;
}

bool CMedicinal::_covers(const CellPos& cell) const
{
    return CCell::getDistance(m_pos, cell) <= m_radius;
}

// A spell has no model, so it borrows one to reach the ground of the scene.
const CToy* CMedicinal::_anyToyOfTheScene() const
{
    if (!m_world)
        return nullptr;
    const ToyList& defenders = m_world->getToyList(CAMP_TYPE::Defender);
    return defenders.empty() ? nullptr : defenders.front();
}
