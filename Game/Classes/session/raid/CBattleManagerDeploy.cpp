// The player's taps: each is tested and queued here, and applied and logged at the start of the next step.
#include "session/raid/CBattleManager.h"

#include "battle/feedback/CAudioPlay.h"
#include "battle/units/CBattleToyFactory.h"
#include "battle/units/CToy.h"
#include "battle/world/CConsortiaFlag.h"
#include "battle/world/CMapManager.h"
#include "battle/world/CToyManager.h"
#include "data/battle/StrategyConfigMgr.h"
#include "data/settings/CGlobalConfig.h"
#include "scene/BattleScene.h"
#include "scene/SceneManager.h"
#include "session/CClientCheck.h"
#include "session/screens/CBattleUI.h"
#include "session/setup/BattleHeroes.h"
#include "ui/TipUIMgr.h"

#include <utility>

namespace
{
constexpr int kHeroEntrySoundId = 157;
constexpr float kDeployStripFadeSeconds = 1;
constexpr std::uint32_t kCoolDownNoticeMs = 1000;

// The casts drop the fraction towards zero, so a tap at (12.7, 3.2) gives cell (12, 3).
CellPos cellOf(const engine::Point& tap)
{
    return {static_cast<int>(tap.x), static_cast<int>(tap.y)};
}

std::uint32_t battleTime()
{
    return static_cast<std::uint32_t>(CToyManager::singleton()->getBattleTime());
}

// Returns false so that a caller can show the tip and turn the tap down in one statement.
bool refuse(const char* tipKey)
{
    TipUIMgr::singleton()->showSystemTip(tipKey);
    return false;
}
} // namespace

bool CBattleManager::pushHero(const engine::Point& tap)
{
    return isVolid() && queueHero(CBattleUI::singleton()->getCurSel(), cellOf(tap));
}

bool CBattleManager::pushStragySkill(const engine::Point& tap)
{
    if (!isVolid())
        return false;
    CBattleUI* hud = CBattleUI::singleton();
    // The HUD's selection is a position on screen. It is turned into an index of the spell list,
    // which is what queueSpell() checks and m_pendingSpell keeps.
    return queueSpell(hud->getStrageIndexByUiIndex(hud->getCurSel()), cellOf(tap));
}

bool CBattleManager::pushConsortiaFlag(const engine::Point& tap)
{
    return isVolid() && queueFlag(CBattleUI::singleton()->getCurSelConsortiaFlag(), cellOf(tap));
}

bool CBattleManager::queueHero(int slot, const CellPos& cell)
{
    AttackerArmy& army = m_setup.army();
    // The slot must fit both the line-up and the hero limit. A hero already laid is turned down
    // without a tip, so each slot enters once.
    if (!isVolid() || slot < 0 || slot >= std::ssize(army.heroes()) || slot >= kMaxBattleHeroes || isHeroLay(slot))
        return false;
    // The test works on a copy, so the row used below is still the tapped one, whatever the call
    // does to its arguments.
    if (CellPos nearby = cell; !CMapManager::singleton()->autoPosteCell(nearby.x, nearby.y))
        return refuse("error_27");

    // The tap only chooses the row: heroes enter on the deploy line.
    m_deployQueue.push_back(army.layHero(slot, m_deployLine.getPushPos(cell.y)));
    dispathEvent(eBATTLE_EVENT::HeroQueued);
    BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
    if (scene && army.areAllHeroesLaid())
        scene->ShowDefenseView(kDeployStripFadeSeconds);
    return true;
}

bool CBattleManager::queueSpell(int index, const CellPos& cell)
{
    if (!isVolid() || index < 0 || index >= std::ssize(getStragyInfo()))
        return false;
    const CLIENT_STRATEGY_DATA& spell = getStragyInfo()[index];
    if (spell.durability < CGlobalConfig::singleton()->geDefaultValue()->attackUseDurability)
        return refuse("r_f_skill_energy_empty");
    if (!spell.upgrade)
        return false;
    // With an upTime of 3, the fourth cast is refused here. The count rises when a spell is cast,
    // not when it is queued.
    if (spell.castsUsed >= spell.upgrade->upTime)
        return refuse("r_f_skill_num_empty");
    // A cast time other than 0 means that the spell is still cooling down; _coolDown() sets it
    // back to 0.
    if (!CMapManager::checkCellValid(cell) || spell.castTime != 0)
        return false;
    // There is one place for a waiting spell: a second tap before the next step replaces the
    // first, even if it is for another spell, and the replaced one costs no cast.
    m_pendingSpell = {static_cast<unsigned>(index), cell};
    return true;
}

bool CBattleManager::queueFlag(int index, const CellPos& cell)
{
    CConsortiaFlag* flag = getConsortiaFlag(index);
    if (!isVolid() || !flag)
        return false;
    if (flag->isInMap())
        return refuse("g_hint_flag_placed");
    if (!CMapManager::checkCellValid(cell))
        return false;
    if (CMapManager::singleton()->checkCollision(cell))
        return refuse("g_hint_flag_missaddress");
    // The flag itself carries the chosen cell to runDoConsortia(), which reads it back at the next
    // step.
    flag->setPos(cell.x, cell.y);
    m_pendingFlag = flag;
    return true;
}

bool CBattleManager::pushSkill(CToy* hero)
{
    if (!hero || !isVolid())
        return false;
    // Heroes that have not joined share an id. One that is not queued must not be marked, or it would stay so.
    if (m_skillQueue.emplace(hero->getID(), hero).second)
        hero->setProcessSkill(true);
    // Also true if the hero was queued already: the tap counts as taken, but the skill is cast
    // once.
    return true;
}

bool CBattleManager::pushSoldier(int heroId, int level, int x, int y)
{
    return _queueExtraHero(heroId, level, CAMP_TYPE::Attacker, {x, y});
}

bool CBattleManager::pushDefendHero(int heroId, int level, int x, int y)
{
    return _queueExtraHero(heroId, level, CAMP_TYPE::Defender, {x, y});
}

void CBattleManager::test()
{
    constexpr int kGoldStore = 10;
    constexpr int kLevel = 1;
    CBattleToyFactory* factory = CBattleToyFactory::singleton();
    auto store = factory->createToy(E_TOY_TYPE::Building, kGoldStore, kLevel, CAMP_TYPE::Defender,
                                    /*underConstruction*/ false, /*arena*/ false, 0);
    if (!store || !store->init(kGoldStore, kLevel, CAMP_TYPE::Defender, /*quality*/ 0, /*star*/ 0))
        return;
    factory->bindModel(store.get(), E_TOY_TYPE::Building, eModelFlag::FollowBattleSpeed);
    // The world takes ownership here, so the model has to be bound before the move empties the
    // pointer.
    CToyManager::singleton()->joinToy(0, 0, std::move(store));
}

// The army's reserve owns the new hero and the queue holds a plain pointer. From there it goes the
// way of a line-up hero: it is logged, and it ends the scouting, even when it fights for the
// defender.
bool CBattleManager::_queueExtraHero(int heroId, int level, CAMP_TYPE camp, const CellPos& cell)
{
    auto hero = CBattleToyFactory::singleton()->createToy(E_TOY_TYPE::Hero, heroId, level, camp,
                                                          /*underConstruction*/ false, /*arena*/ false, 0);
    if (!hero || !hero->init(heroId, level, camp, /*quality*/ 1, /*star*/ 1))
        return false;
    hero->setPreparePos(cell.x, cell.y);
    m_deployQueue.push_back(m_setup.army().addReserve(std::move(hero)));
    return true;
}

// The first hero, spell or flag ends the scouting.
void CBattleManager::_onDeployment()
{
    // An ended battle counts as over too, so a late deployment cannot start the fight again.
    if (!isNeedOver())
        onVolidBattle();
    onCreateRecord();
}

void CBattleManager::runDoSoldier()
{
    if (m_deployQueue.empty())
        return;
    _onDeployment();
    CClientCheck* log = CClientCheck::singleton();
    // The queue is emptied before the loop, so a hero queued while it runs waits for the next step
    // instead of disturbing the iteration.
    for (CToy* hero : std::exchange(m_deployQueue, {}))
    {
        log->pushActionMsg(BATTLE_ACTION::DeployHero, hero->getPos().x, hero->getPos().y, hero);
        playEnterScence(hero);
    }
    // All heroes of one step go out together, after the last of them has been added.
    log->sendActionMsg();
}

void CBattleManager::playEnterScence(CToy* hero)
{
    if (hero && m_setup.army().sendIn(*hero))
        CAudioPlay::playSoundEffct(kHeroEntrySoundId);
}

void CBattleManager::runDoSkill()
{
    // The map yields the heroes by rising id, whatever the order of the taps. Unlike a hero, spell
    // or flag, a skill does not end the scouting.
    for (const auto& [id, hero] : std::exchange(m_skillQueue, {}))
    {
        hero->setProcessSkill(false);
        AttackerArmy::castSkill(*hero);
        CClientCheck::singleton()->pushActionMsg(BATTLE_ACTION::HeroSkill, 0, 0, hero);
        CClientCheck::singleton()->sendActionMsg();
    }
}

void CBattleManager::runDoConsortia()
{
    // Cleared before anything can fail, so a flag that cannot be placed is not tried again at
    // every step.
    CConsortiaFlag* flag = std::exchange(m_pendingFlag, nullptr);
    if (!flag)
        return;
    _onDeployment();
    // A copy, so the log gets the tapped cell even if placing changes the flag's own position.
    const CellPos cell = flag->getPos();
    if (!AttackerArmy::placeFlag(*flag, cell))
        return;
    CClientCheck::singleton()->pushFlagMsg(cell.x, cell.y, flag);
    CClientCheck::singleton()->sendActionMsg();
    dispathEvent(eBATTLE_EVENT::FlagPlaced);
}

void CBattleManager::runDoStragy()
{
    std::vector<CLIENT_STRATEGY_DATA>& spells = m_setup.army().spells();
    for (unsigned index = 0; index < spells.size(); ++index)
    {
        // A spell takes one branch a step, so one cast now has its cool-down looked at from the
        // next step on.
        if (spells[index].castTime != 0)
            _coolDown(spells[index], index);
        else if (m_pendingSpell && m_pendingSpell->index == index)
            _castPendingSpell(spells[index]);
    }
}

void CBattleManager::_coolDown(CLIENT_STRATEGY_DATA& spell, unsigned index)
{
    const std::uint32_t now = battleTime();
    // Listeners hear of a cool-down about once a second, and its end is noticed only then. A spell
    // cast at 10000 with 2500 ms to wait, first announced at 10050, is still cooling at 12050 and
    // becomes ready at 13050.
    if (spell.notifyTime != 0 && now != spell.notifyTime && now - spell.notifyTime < kCoolDownNoticeMs)
        return;
    notifyListeners(&IBattleListener::onUpdateStrategy, eSTRATEGY_EVENT::CoolDown, index);
    if (getStrageCd(spell) > 0)
        spell.notifyTime = now;
    else
        spell.castTime = spell.notifyTime = 0;
}

// The caller has checked that a spell is pending, and queueSpell() that it has an upgrade, so both
// are read unchecked. With an upTime of 3, the first two casts start a cool-down; the third leaves
// the cast time at 0, and the count alone bars a fourth.
void CBattleManager::_castPendingSpell(CLIENT_STRATEGY_DATA& spell)
{
    const auto [index, cell] = *std::exchange(m_pendingSpell, std::nullopt);
    _onDeployment();
    // The last cast has no cool-down.
    if (++spell.castsUsed < spell.upgrade->upTime)
        spell.castTime = battleTime();
    AttackerArmy::castSpell(spell, cell);
    CClientCheck::singleton()->pushActionMsg(BATTLE_ACTION::CastSpell, cell.x, cell.y, spell.id);
    CClientCheck::singleton()->sendActionMsg();
    notifyListeners(&IBattleListener::onUpdateStrategy, eSTRATEGY_EVENT::Cast, index);
}

unsigned CBattleManager::getStrageCd(const CLIENT_STRATEGY_DATA& spell) const
{
    const std::uint32_t now = battleTime();
    // The times are unsigned: without this test, a clock behind the cast time would wrap to a huge
    // elapsed time.
    if (!spell.config || now < spell.castTime)
        return 0;
    const auto coolDown = static_cast<std::uint32_t>(spell.config->coolDownTime);
    const std::uint32_t elapsed = now - spell.castTime;
    // Cast at 5000 with a cool-down of 8000, a spell has 6000 left at 7000 and 0 from 13000 on.
    return elapsed < coolDown ? coolDown - elapsed : 0;
}
