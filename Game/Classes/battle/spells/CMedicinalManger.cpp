/*
 * Moves each spell through its life by handing its ownership from list to list. addMedicinal
 * stores prepared spells by strategy id; pushing one into battle starts it at once or parks it
 * until its frame. run starts and ends spells as they fall due, while onEvent and onToyDead pass
 * unit changes to the running ones. Finished spells are kept until clear, so a pointer to a spell
 * that a unit was given does not dangle.
 */
#include "battle/spells/CMedicinalManger.h"

#include "battle/feedback/CDamageShow.h"
#include "battle/spells/CMedicinalFactory.h"
#include "battle/world/CToyManager.h"
#include "data/battle/StrategyConfigMgr.h"

namespace
{
MedicinalKind kindOf(const StrategyConfig& config)
{
    return static_cast<MedicinalKind>(config.classType);
}
} // namespace

void CMedicinalManger::addMedicinal(const StrategyConfig* config, const StrategyUpgradeData* upgrade)
{
    if (!config || !upgrade)
        return;
    auto spell =
        CMedicinalFactory::singleton()->createMedicinal(kindOf(*config), upgrade->buffId, upgrade->radius,
                                                        upgrade->lastTime, CAMP_TYPE::Attacker, TOY_CLASS_FOR_AI::Any);
    if (!spell)
        return;
    spell->setEffectRange(config->baseEffectRange);
    spell->setConfig(config);
    spell->setInfo(upgrade);
    // Each call adds one use: three calls with the same strategy allow three casts.
    m_store[config->id].push_back(std::move(spell));
}

std::unique_ptr<IMedicinal> CMedicinalManger::getMedicinal(int strategyId)
{
    const auto prepared = m_store.find(strategyId);
    if (prepared == m_store.end() || prepared->second.empty())
        return nullptr;
    std::unique_ptr<IMedicinal> spell = std::move(prepared->second.front());
    // The move has left an empty pointer at the front, which the next call would otherwise hand
    // out.
    prepared->second.pop_front();
    return spell;
}

std::unique_ptr<IMedicinal> CMedicinalManger::_takeForCell(int strategyId, const CellPos& cell)
{
    std::unique_ptr<IMedicinal> spell = getMedicinal(strategyId);
    if (!spell)
        return nullptr;
    spell->setMyPos(cell);
    // The aeroplane is shown when the spell is taken, so for a delayed one it comes before the
    // effect frame.
    if (kindOf(*spell->getConfig()) == MedicinalKind::AirRaid)
        CDamageShow::showAirplane(cell);
    return spell;
}

void CMedicinalManger::pushIntoBattle(int strategyId, const CellPos& cell)
{
    if (auto spell = _takeForCell(strategyId, cell))
        medicinalIntoRun(std::move(spell));
}

void CMedicinalManger::pushIntoDelayMedicinal(int strategyId, int frame, const CellPos& cell)
{
    if (auto spell = _takeForCell(strategyId, cell))
    {
        spell->setEffectFrame(frame);
        m_delayed.push_back(std::move(spell));
    }
}

void CMedicinalManger::medicinalIntoRun(const CellPos& cell, std::unique_ptr<IMedicinal> spell)
{
    if (!spell)
        return;
    spell->setMyPos(cell);
    medicinalIntoRun(std::move(spell));
}

void CMedicinalManger::medicinalIntoRun(std::unique_ptr<IMedicinal> spell)
{
    // Must come before onEnter, which does nothing without a world.
    spell->setToyManager(&m_world);
    spell->onEnter();
    // Listed only after onEnter, so the spell gets no unit events before it has set itself up.
    m_running.push_back(std::move(spell));
}

void CMedicinalManger::run()
{
    // Starting comes first, so a plain spell with a duration of 0 starts and ends within the same
    // run.
    _startDueSpells();
    _endExpiredSpells();
}

void CMedicinalManger::_startDueSpells()
{
    for (auto& spell : m_delayed)
    {
        // A spell set for frame 120 starts at the first run on or after it. The move leaves a null
        // in the list, which is swept out after the loop.
        if (spell->getEffectFrame() <= m_world.getBattleFrame())
            medicinalIntoRun(std::move(spell));
    }
    m_delayed.remove(nullptr);
}

void CMedicinalManger::_endExpiredSpells()
{
    for (auto next = m_running.begin(); next != m_running.end();)
    {
        // Steps on before the splice, after which this iterator belongs to m_finished and could no
        // longer lead through m_running.
        const auto spell = next++;
        if (!(*spell)->isOutOfTime())
            continue;
        // Moved out before onExit, so a death or move that the ending sets off does not reach the
        // spell while it walks its units.
        m_finished.splice(m_finished.end(), m_running, spell);
        (*spell)->onExit();
    }
}

void CMedicinalManger::onEvent(CToy* toy, const CellPos& previousCell)
{
    for (const auto& spell : m_running)
    {
        // kNoCell as the previous cell marks a unit that has just appeared.
        if (previousCell == kNoCell)
            spell->onJoin(toy);
        else
            spell->onMove(toy, previousCell);
    }
}

void CMedicinalManger::onToyDead(CToy* toy)
{
    for (const auto& spell : m_running)
        spell->onToyDead(toy);
}

void CMedicinalManger::clear()
{
    // Running spells are destroyed without onExit, so their effects are not withdrawn from the
    // units; looping sounds still stop, through the destructor.
    m_running.clear();
    m_delayed.clear();
    m_finished.clear();
    m_store.clear();
}
