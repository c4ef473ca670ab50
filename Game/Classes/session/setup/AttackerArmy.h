// What the attacker brings to a raid: heroes, strategy spells and guild flags, and the way each enters the world.
// A live battle and its replay both act through this class, which is why they go alike.
#pragma once

#include "battle/BattleTypes.h"
#include "session/setup/BattleAction.h"
#include "session/setup/CLIENT_STRATEGY_DATA.h"

#include <memory>
#include <set>
#include <vector>

class CConsortiaFlag;
class MessageReader;

class AttackerArmy
{
public:
    AttackerArmy();
    ~AttackerArmy();

    // Only after the world's reset: the world refers to the flags and heroes until then.
    void clear();

    void onMsgAttackerHero(const MessageReader& msg);
    void onMsgStrategySkill(const MessageReader& msg);
    void onMsgConsortia(const MessageReader& msg);

    // By slot, deployed or not.
    const ToyList& heroes() const { return m_heroes; }
    bool isHeroLay(int slot) const { return m_laidSlots.contains(slot); }
    bool areAllHeroesLaid() const { return m_laidSlots.size() == m_heroes.size(); }
    std::vector<CLIENT_STRATEGY_DATA>& spells() { return m_spells; }
    const std::vector<CLIENT_STRATEGY_DATA>& spells() const { return m_spells; }
    // Null for an index out of range.
    CConsortiaFlag* flag(int index) const;

    // Marks the slot as used and gives its hero the cell at which it will enter.
    CToy* layHero(int slot, const CellPos& cell);
    // Keeps a unit that has no slot until it is sent in.
    CToy* addReserve(std::unique_ptr<CToy> toy);

    // These change the world, so they belong at the start of a step.
    // The unit appears, and joins half a second later. False when it has no model, and stays out.
    bool sendIn(CToy& toy);
    static void castSkill(const CToy& hero);
    static void castSpell(const CLIENT_STRATEGY_DATA& spell, const CellPos& cell);
    // False when the flag stands already.
    static bool placeFlag(CConsortiaFlag& flag, const CellPos& cell);

    // Does a recorded action again. It names the first hero, spell or flag with its id; without one it is ignored.
    void play(const MSG_ACTION_INFO& info);

private:
    void _playHeroAction(const MSG_ACTION_INFO& info);

    ToyList m_heroes;
    std::set<int> m_laidSlots;
    std::vector<std::unique_ptr<CToy>> m_waiting; // The units that the world does not own yet.
    std::vector<CLIENT_STRATEGY_DATA> m_spells;
    std::vector<std::unique_ptr<CConsortiaFlag>> m_flags;
};
