// The strategy spells of a battle: those prepared, those waiting for their frame and those in play. The world owns it.
#pragma once

#include "battle/spells/IMedicinal.h"

#include <deque>
#include <list>
#include <map>
#include <memory>

class CMedicinalManger
{
public:
    // The prepared spells by strategy id.
    using Store = std::map<int, std::deque<std::unique_ptr<IMedicinal>>>;

    explicit CMedicinalManger(CToyManager& world) : m_world(world) {}

    // Prepares one cast of the attacker's spell.
    void addMedicinal(const StrategyConfig* config, const StrategyUpgradeData* upgrade);

    // Takes a prepared spell out of the store; null when there is none.
    std::unique_ptr<IMedicinal> getMedicinal(int strategyId);
    const Store& getMedicinalStore() const { return m_store; }

    void pushIntoBattle(int strategyId, const CellPos& cell);
    void pushIntoDelayMedicinal(int strategyId, int frame, const CellPos& cell);
    void medicinalIntoRun(const CellPos& cell, std::unique_ptr<IMedicinal> spell);

    void run();

    // A unit has changed cell; kNoCell as the previous one means that it has just joined.
    void onEvent(CToy* toy, const CellPos& previousCell);
    void onToyDead(CToy* toy);
    void clear();

private:
    using Spells = std::list<std::unique_ptr<IMedicinal>>;

    std::unique_ptr<IMedicinal> _takeForCell(int strategyId, const CellPos& cell);
    void medicinalIntoRun(std::unique_ptr<IMedicinal> spell);
    void _startDueSpells();
    void _endExpiredSpells();

    CToyManager& m_world;
    Store m_store;
    Spells m_delayed;
    Spells m_running;

    // Buffs and units know a spell by its address. Were it freed, a new spell could take that address and their buffs.
    Spells m_finished;
};
