/*
 * Collects the attacker's heroes, spells and flags from the setup messages and puts them into the
 * battle world on demand. Each unit is owned by m_waiting until sendIn hands it to the world,
 * while m_heroes keeps plain pointers in slot order throughout. Deploying takes two calls, layHero
 * and then sendIn. A replay's play() finds the hero, spell or flag by id and goes through the same
 * methods.
 */
#include "session/setup/AttackerArmy.h"

#include "battle/units/CBattleToyFactory.h"
#include "battle/units/CToy.h"
#include "battle/world/CConsortiaFlag.h"
#include "battle/world/CToyManager.h"
#include "data/battle/StrategyConfigMgr.h"
#include "net/MessageReader.h"
#include "session/setup/BattleHeroes.h"

#include <algorithm>

namespace
{
constexpr int kMaxSpells = 5;
constexpr int kMaxFlags = 4;
constexpr int kEntryEffectId = 2087;
// Far more than a battle brings (five spells, four flags), as for the heroes.
constexpr size_t kMostOfAKind = kMostHeroesOfACamp;

CToyManager& world()
{
    return *CToyManager::singleton();
}
} // namespace

// Defined here because destroying the flags needs the complete CConsortiaFlag, which the header
// only declares.
AttackerArmy::AttackerArmy() = default;
AttackerArmy::~AttackerArmy() = default;

void AttackerArmy::clear()
{
    m_heroes.clear();
    m_laidSlots.clear();
    m_waiting.clear();
    m_spells.clear();
    m_flags.clear();
}

void AttackerArmy::onMsgAttackerHero(const MessageReader& msg)
{
    for (const MSG_BATTLE_HERO_INFO& info : readBattleHeroes(msg))
    {
        if (m_heroes.size() >= kMostHeroesOfACamp)
            return;
        auto hero = createBattleHero(info, CAMP_TYPE::Attacker, /*arena*/ false);
        if (!hero)
            continue;
        // A hero that could not be created takes no slot, so the slots stay consecutive.
        m_heroes.push_back(addReserve(std::move(hero)));
        // Counts the hero and its soldiers before they are deployed: a hero with 20 soldiers adds
        // 21.
        world().setAttackerAliveCount(world().getAttackerAliveCount() + 1 + info.soldierCount);
    }
}

void AttackerArmy::onMsgStrategySkill(const MessageReader& msg)
{
    const StrategyConfigMgr* strategies = StrategyConfigMgr::singleton();
    for (const MessageReader& entry : msg.records(/*first*/ 24, /*size*/ 12, std::min(msg.i32(4), kMaxSpells)))
    {
        if (m_spells.size() >= kMostOfAKind)
            return;
        CLIENT_STRATEGY_DATA spell{
            .id = entry.i32(0), .level = entry.u8(4), .durability = entry.u8(5), .value = entry.i32(8)};
        spell.config = strategies->getStrategyConfig(spell.id);
        spell.upgrade = strategies->getStrategyUpgradeData(spell.id, spell.level);
        // Adds one medicinal per permitted use, so an upTime of 3 adds three. Without an upgrade
        // row none is added; the spell stays in the list, but castSpell ignores it.
        for (int cast = 0; spell.upgrade && cast < spell.upgrade->upTime; ++cast)
            world().addMedicinal(spell.config, spell.upgrade);
        m_spells.push_back(spell);
    }
}

void AttackerArmy::onMsgConsortia(const MessageReader& msg)
{
    for (const MessageReader& entry : msg.records(/*first*/ 24, /*size*/ 4, std::min(msg.i32(4), kMaxFlags)))
    {
        if (m_flags.size() >= kMostOfAKind)
            return;
        auto flag = std::make_unique<CConsortiaFlag>();
        // A flag that fails to initialise is dropped, so flag() indexes only those that succeeded.
        if (flag->init(entry.i32(0)))
            m_flags.push_back(std::move(flag));
    }
}

CConsortiaFlag* AttackerArmy::flag(int index) const
{
    return index >= 0 && index < std::ssize(m_flags) ? m_flags[index].get() : nullptr;
}

// The slot must be a valid index into m_heroes; it is not checked. The hero stays in m_waiting
// until sendIn.
CToy* AttackerArmy::layHero(int slot, const CellPos& cell)
{
    m_laidSlots.insert(slot);
    m_heroes[slot]->setPreparePos(cell.x, cell.y);
    return m_heroes[slot];
}

CToy* AttackerArmy::addReserve(std::unique_ptr<CToy> toy)
{
    // The returned pointer stays valid when the vector grows, because only the owning unique_ptr
    // moves.
    return m_waiting.emplace_back(std::move(toy)).get();
}

// A unit already sent in is no longer in m_waiting, so a second call returns false. The model is
// bound before ownership moves, so a unit without one remains here. The entry is erased only after
// delayJoin has taken the unit out of it.
bool AttackerArmy::sendIn(CToy& toy)
{
    const auto waiting = std::ranges::find(m_waiting, &toy, &std::unique_ptr<CToy>::get);
    if (waiting == m_waiting.end())
        return false;
    CBattleToyFactory::singleton()->bindModel(&toy, E_TOY_TYPE::Hero, eModelFlag::FollowBattleSpeed);
    if (!toy.getModel())
        return false;

    const CellPos& cell = toy.getPos();
    toy.getModel()->playGroundEffect(kEntryEffectId, static_cast<float>(cell.x), static_cast<float>(cell.y));
    world().delayJoin(std::move(*waiting));
    m_waiting.erase(waiting);
    return true;
}

void AttackerArmy::castSkill(const CToy& hero)
{
    world().heroToCastSkill(hero.getID());
}

void AttackerArmy::castSpell(const CLIENT_STRATEGY_DATA& spell, const CellPos& cell)
{
    if (!spell.upgrade)
        return;
    // The delay is counted in battle frames: at frame 100, a delayTime of 30 schedules the spell
    // for frame 130.
    if (spell.config->delayTime > 0)
        world().pushIntoDelayMedicinal(spell.id, world().getBattleFrame() + spell.config->delayTime, cell);
    else
        world().pushMedicinalIntoBattle(spell.id, cell);
}

bool AttackerArmy::placeFlag(CConsortiaFlag& flag, const CellPos& cell)
{
    if (flag.isInMap())
        return false;
    world().joinConsortiaFlag(cell.x, cell.y, &flag);
    return true;
}

void AttackerArmy::play(const MSG_ACTION_INFO& info)
{
    switch (info.action)
    {
    case BATTLE_ACTION::DeployHero:
    case BATTLE_ACTION::HeroSkill:
        _playHeroAction(info);
        break;
    case BATTLE_ACTION::CastSpell:
        if (const auto spell = std::ranges::find(m_spells, info.id, &CLIENT_STRATEGY_DATA::id); spell != m_spells.end())
            castSpell(*spell, info.cell);
        break;
    case BATTLE_ACTION::PlaceFlag:
        if (const auto flag = std::ranges::find(m_flags, info.id, &CConsortiaFlag::getID); flag != m_flags.end())
            placeFlag(**flag, info.cell);
        break;
    default:
        break;
    }
}

// A hero is matched by type, and its position in m_heroes is its slot. A second deployment of the
// same slot is ignored, even if the first sendIn failed.
void AttackerArmy::_playHeroAction(const MSG_ACTION_INFO& info)
{
    const auto hero = std::ranges::find(m_heroes, info.heroTypeId, &CToy::getTypeID);
    if (hero == m_heroes.end())
        return;
    const int slot = static_cast<int>(hero - m_heroes.begin());
    if (info.action == BATTLE_ACTION::HeroSkill)
        castSkill(**hero);
    else if (!isHeroLay(slot))
        sendIn(*layHero(slot, info.cell));
}
