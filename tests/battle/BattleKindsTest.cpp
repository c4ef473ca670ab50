// Takes every behaviour, damage kind and tactic through one small scene, and compares what became of its units.
#include "Puppet.h"

#include "battle/behaviours/skills/CSkillBaseBehavior.h"
#include "battle/damage/CAreaDamage.h"
#include "battle/damage/CChainDamage.h"
#include "battle/damage/CComboDamage.h"
#include "battle/damage/SimpleDamages.h"
#include "core/SSAutoProduct.h"
#include "support/battle/NullModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using enum TOY_CLASS_TYPE;

// The actor, with two friends, faces `target`. Four more enemies stand within two cells of that, `store` on the line
// behind it; `tower` and `scout` stand apart. Only `squire` and `scout` have an AI, and it picks no targets by itself.
class Scene
{
public:
    // Puts the actor in the given camp and its enemies in the opposite one. The cases of kAttacks
    // run it as a defender, those of skills, tactics and damages as an attacker. The units are
    // made by their member initialisers before this body runs, so the body only adjusts what they
    // start with.
    explicit Scene(CAMP_TYPE camp = CAMP_TYPE::Attacker) : m_camp(camp)
    {
        actor.range = 6;
        actor.level.chantTime = 200;
        // This half is why a plain skill hit in kSkills reads -50 while a plain attack in kAttacks
        // reads -100.
        actor.level.commonDamagePercent = 0.5f;
        actor.level.buffTypeId = fixture::kSlowBuff;
        actor.level.damageRadius = 2;
        actor.level.damageNumberLimit = 10;
        // At -1 a sweep keeps to its limit of victims; sweepOneAtLuck sets 99 to get one more.
        actor.level.multiNumRate = -1;
        archer.range = 7;
        store.resource = E_RESOURCE_TYPE::Gold;
        for (Puppet* const listener : {&squire, &scout})
        {
            // Reaches over the whole grid, so distance cannot be the reason why one of these two
            // fails to hunt.
            listener->range = kGridSize;
            listener->giveAI(kSoldierAI, Puppet::kNone, Puppet::kNone, Puppet::kNone);
        }
        world.step(); // Buffs are dropped at battle time 0.
    }

    // Starts the cast and returns before any battle time has passed. The Skills test relies on
    // that: it changes the level or moves units after this call, and the skill still meets the
    // changed scene.
    void cast(int skillId)
    {
        actor.giveAI(kAttackingHeroAI, Puppet::kNone, skillId);
        actor.getAI()->toCastSkill();
    }

    // Gives the actor an AI without a skill of its own and has it cast the tactic that its level
    // names. The effect shows on the squire, the one friend with an AI, as a slow or as a unit to
    // hunt.
    void order(int tacticId)
    {
        actor.level.aiTratic = tacticId;
        actor.giveAI(kAttackingHeroAI, Puppet::kNone);
        actor.getAI()->toCastTacticSkill();
    }

    // As a tower or a trap does when enemies come into its range.
    void watch(int aiId, int attackId)
    {
        // The class has to go with the AI, since a blast treats a trap as its owner differently
        // from a tower.
        actor.toyClass = aiId == kTrapAI ? Trap : Tower;
        actor.giveAI(aiId, attackId, Puppet::kNone, Puppet::kNone);
        // The store, the wall and the tower are not announced, so when one of them is hurt in a
        // watch case, a blast has reached it. The scout is announced although it stands far off.
        for (Puppet* const enemy : {&target, &weak, &hero, &scout})
            actor.getAI()->doAddTarget(enemy);
    }

    // Sends a damage from the actor to the target with no behaviour in between. The parameters are
    // filled in first, because the damage is handed over for good in the second step and the
    // caller's pointer is empty afterwards.
    void launch(std::unique_ptr<CDamage> damage)
    {
        damage->autoCreateNormalDamageParam(&actor, &target);
        CDamage::getTargetHurt(std::move(damage));
    }

    // Runs two seconds and tells what changed, such as "target -50 slowed, weak dead".
    std::string outcome()
    {
        // In milliseconds of battle time. A case that needs something to be still going on must
        // make it last longer than this, as the trap with a chant of 5000 does.
        world.runFor(2000);
        std::string text;
        // Units are told in the order they were enlisted, not in the order they were hit, so the
        // expected texts list actor, squire, archer, target, store, weak, hero, wall, tower,
        // scout.
        for (const Role& role : m_roles)
        {
            if (const std::string change = changeOf(role); !change.empty())
                text += ", " + role.name + change;
        }
        const size_t units =
            world.toys().getToyList(CAMP_TYPE::Attacker).size() + world.toys().getToyList(CAMP_TYPE::Defender).size();
        // Copies and retinues have no role and are merely counted. The comparison also keeps the
        // unsigned subtraction from wrapping round if units have left the lists.
        if (units > m_roles.size())
            text += ", " + std::to_string(units - m_roles.size()) + " joined";
        // Drops the ", " in front of the first change. An empty text has to be returned as it is,
        // because substr(2) would throw on it.
        return text.empty() ? text : text.substr(2);
    }

    BattleWorld world;

private:
    // A unit under the name used in the expected texts, with the hit points it was enlisted with.
    // Changes are measured against those, not against its maximum: a target set to 700 and healed
    // by 100 still reads -200, since it was enlisted with 1000.
    struct Role
    {
        std::string name;
        const Puppet* puppet;
        int hp;
    };

    // Returns the unit it was given, so that a member reference can be bound and its role recorded
    // in one initialiser.
    Puppet& enlist(const char* name, Puppet& puppet, int hp)
    {
        puppet.setHp(hp);
        m_roles.push_back({name, &puppet, hp});
        return puppet;
    }

    Puppet& addEnemy(const char* name, TOY_CLASS_TYPE kind, const CellPos& cell, int hp = 1000)
    {
        return enlist(name, addPuppet(world, CToyManager::getEnemyCamp(m_camp), kind, cell), hp);
    }

    // Makes a soldier that belongs to the actor's troop, which a unit placed directly in the world
    // would not. Index 0 is the new soldier only as long as the troop was empty before. The cast
    // holds because the object was made as a Puppet two lines earlier.
    Puppet& addToTroop(const CellPos& cell)
    {
        actor.addMySoldier(std::make_unique<Puppet>(world, m_camp, Soldier));
        actor.setPopSolider(1);
        return static_cast<Puppet&>(*world.join(actor.takeMySoldier(0), cell));
    }

    // Describes one unit, each part with a leading space, or gives an empty text when nothing
    // happened. Death hides the rest: a dead unit reports neither lost hit points nor a slow.
    std::string changeOf(const Role& role) const
    {
        const Puppet& puppet = *role.puppet;
        if (puppet.isDead())
            return " dead";
        std::string text;
        // A negative number brings its own sign, so only a gain needs one added: 950 of 1000 gives
        // " -50", 700 of 500 gives " +200".
        if (const int change = puppet.getHp() - role.hp)
            text += (change > 0 ? " +" : " ") + std::to_string(change);
        if (puppet.isSlowed())
            text += " slowed";
        for (const Role& other : m_roles)
        {
            // The actor's own target is left out, as the tests choose it and it would show up in
            // the texts. Units without an AI are passed over before their target is asked for, and
            // a null target matches no role.
            if (&puppet != &actor && puppet.getAI() && puppet.getAI()->getTarget() == other.puppet)
                text += " hunts " + other.name;
        }
        return text;
    }

    CAMP_TYPE m_camp;
    // Has to stay above the units: members are initialised in the order of their declaration, and
    // each unit below adds itself to this list while it is being made.
    std::vector<Role> m_roles;

public:
    // The order of these declarations matters twice. The squire is taken from the actor's troop,
    // so the actor must exist first, and outcome() names the units in this order.
    Puppet& actor = enlist("actor", addPuppet(world, m_camp, Hero, {20, 40}, fixture::kIllusionist), 500);
    Puppet& squire = enlist("squire", addToTroop({19, 40}), 700);
    Puppet& archer = enlist("archer", addPuppet(world, m_camp, Soldier, {23, 41}, fixture::kArcher), 800);
    Puppet& target = addEnemy("target", Soldier, {24, 40});
    // Six cells from the actor and two behind the target on the same row, so a straight skill with
    // enough reach hits both, and a blast of radius 2 around the target just takes it in.
    Puppet& store = addEnemy("store", Resource, {26, 40});
    Puppet& weak = addEnemy("weak", Soldier, {24, 42}, 600);
    Puppet& hero = addEnemy("hero", Hero, {24, 38}, 800);
    Puppet& wall = addEnemy("wall", Wall, {25, 41});
    // Five rows from the target, out of a blast of radius 2 there. It gets hurt once the target
    // has moved next to it and the blast comes along.
    Puppet& tower = addEnemy("tower", Tower, {25, 45});
    Puppet& scout = addEnemy("scout", Soldier, {17, 44});
};

// One row of a table: the behaviour or tactic to run, the exact text expected from
// Scene::outcome(), and a change to the scene. The change is a plain function pointer, so its
// lambdas cannot capture, and it does nothing by default. Whether it runs before or after the
// action starts is up to the test that reads the table.
struct Case
{
    int id;
    const char* outcome;
    void (*arrange)(Scene&) = [](Scene&) {};
};

void reachFar(Scene& scene)
{
    // The scene's own radius of 2 is too short for straight skills to get from the actor to the
    // store, six cells away. For behaviour 16 the wider reach changes the victim from the target
    // to the hero.
    scene.actor.level.damageRadius = 12;
}

// The limit is a template argument because a table row takes a bare function, which has no other
// place to carry a number.
template <int Limit>
void limitTo(Scene& scene)
{
    scene.actor.level.damageNumberLimit = Limit;
}

// A straight skill for one victim, or with this luck for two.
template <int Luck>
void sweepOneAtLuck(Scene& scene)
{
    reachFar(scene);
    limitTo<1>(scene);
    // With the limit at 1, a rate of -1 leaves the target as the one victim, while 99 lets
    // behaviour 22 hit the store as well.
    scene.actor.level.multiNumRate = Luck;
}

// Has the target step beside the tower while a blast is in the air.
void dodgeTheBlast(Scene& scene)
{
    // Cooling down means that the cast is over and its damage is on the way. Moving the target any
    // earlier could change where the skill is aimed.
    scene.world.runUntil([&] { return scene.actor.getAI()->isIn(BehaviorType::CoolDown); }, 1000);
    // From (24, 40) to the cell next to the tower at (25, 45). Behaviour 5 blasts the old place
    // and misses the target; behaviour 21 follows the target, and so the tower is hit too.
    scene.target.setCoordinate(CCoordinate(25, 46));
}

// An id may have several rows, one for each setting that changes its result. Some numbers belong
// together: the 200 that behaviour 25 gives the actor equals its four victims' losses of 50.
// Behaviour 27 lets its copies live for a single battle step, yet four are still counted after two
// seconds, so expired copies stay in the lists of their camp.
const Case kSkills[] = {
    {3, "target -50"},
    {4, "actor slowed"},
    {4, "actor slowed, archer slowed", [](Scene& s) { s.actor.level.buffArmyType = fixture::kArcher; }},
    {5, "target -50 slowed, store -50 slowed, weak -50 slowed, hero -50 slowed, wall -50 slowed"},
    {5, "target -50 slowed, hero -50 slowed", limitTo<2>},
    {5, "store -50 slowed, weak -50 slowed, hero -50 slowed, wall -50 slowed", dodgeTheBlast},
    {6, "target -500 slowed"},
    {7, "target -150"},
    {8, "actor +50 slowed"},
    {9, "actor +50 slowed, squire +50 slowed", limitTo<2>},
    {14, "target -50, store -50", reachFar},
    {14, "target -50", sweepOneAtLuck<-1>},
    {15, "target -50 slowed, store -100 slowed", reachFar},
    {16, "target -50"},
    {16, "hero -50", reachFar},
    {17, "target slowed, store slowed", reachFar},
    {18, "archer slowed"},
    {19, "target -50 slowed, weak -50 slowed, wall -50 slowed"},
    {20, "target -50"},
    {21, "target -50 slowed, tower -50 slowed", dodgeTheBlast},
    {22, "target -50, store -50", sweepOneAtLuck<99>},
    {23, "target -50 slowed, store -50 slowed", reachFar},
    {24, "target -50 slowed, store -50 slowed, weak -50 slowed, hero -50 slowed"},
    {25, "actor +200, target -50, store -50, weak -50, hero -50"},
    {27, "4 joined", [](Scene& s) { s.actor.level.mirrorLiveTime = kBattleStepMs; }},
    {29, "hero -50 slowed"},
    {29, "weak -50 slowed, hero dead", [](Scene& s) { s.hero.killSelf(); }},
    {31, "target -100 slowed, store -50 slowed", reachFar},
    {32, "actor slowed, squire slowed"},
    {33, "actor slowed, archer slowed", [](Scene& s) { s.squire.range = 5; }},
    {34, "target -50 slowed, hero -50 slowed", limitTo<1>},
    {35, "target -50, store -50, weak -50, hero -50, wall -50",
     [](Scene& s) {
         s.actor.level.buffTypeId = fixture::kGroundFireBuff;
         // For this behaviour the field holds the id of a spell, not a number of copies.
         s.actor.level.mirrorNum = fixture::kSlowSpell;
         s.actor.level.mirrorBaseAttackRate = 0;
         s.actor.level.mirrorLiveTime = 800;
     }},
    {36, "actor slowed, tower -50"},
    {37, "hero -50 slowed"},
    {37, "target -50 slowed, hero dead", [](Scene& s) { s.hero.killSelf(); }},
    {38, "target -150, store -150, weak -150, hero -150, wall -150"},
    {39, "actor slowed, squire slowed", [](Scene& s) { s.squire.range = 5; }},
    {40, "target -50 slowed, store -50 slowed",
     [](Scene& s) {
         s.actor.level.mirrorDamage = 1;
         // The store is hit two cells behind the target even with a radius of 0, so this skill's
         // reach does not come from the radius.
         s.actor.level.damageRadius = 0;
     }},
};

// Makes both chances certain and leaves other attributes at 0. With it an attack that otherwise
// costs the target 100 makes three such hits: two on the target and one on the unit called weak.
struct StrikesTwice : IAttrManager
{
    int getAttr(ExtraAttr attr) const override
    {
        return attr == ExtraAttr::AttackTwiceChance || attr == ExtraAttr::AttackTwiceSameTarget ? 100 : 0;
    }
};

// Here the function of a row also starts the attack, by giving the actor its AI and its enemies.
// Behaviour 30 shows that the kind of victim counts: it kills the soldiers it was told of but
// merely slows the hero.
const Case kAttacks[] = {
    {1, "target -100", [](Scene& s) { s.actor.giveAI(kSoldierAI, 1); }},
    {1, "target -200, weak -100",
     [](Scene& s) {
         // Static, because the actor is given a pointer and attacks after this function has
         // returned; a local object would be gone by then.
         static const StrikesTwice passive;
         s.actor.addAttrManager(&passive);
         s.actor.giveAI(kSoldierAI, 1);
     }},
    {2, "target -100", [](Scene& s) { s.watch(kTowerAI, 2); }},
    {2, "target -100, store -100, weak -100, hero -100, wall -100",
     [](Scene& s) {
         // The store, weak and the hero are exactly two cells from the target and are hit, so the
         // rim of the radius belongs to the blast.
         s.actor.blastRadius = 2;
         s.watch(kTowerAI, 2);
     }},
    {10, "actor dead, target -100 slowed",
     [](Scene& s) {
         s.actor.giveAI(kSuicideAI, 10);
         // No enemy is announced to this AI; the cry for revenge is what gives it a target.
         s.actor.onRevengecry(&s.target);
     }},
    {11, "actor dead, target -100 slowed",
     [](Scene& s) {
         // Even with this radius the trap hurts the target alone.
         s.actor.blastRadius = 4;
         s.watch(kTrapAI, 11);
     }},
    {12, "target slowed, hero slowed, scout slowed",
     [](Scene& s) {
         // Outlasts the two seconds that outcome() runs, so the trap is still there and its slow
         // still holds. In the next row, without this line, the trap is dead by then and nobody is
         // slowed any more.
         s.actor.chantTime = 5000;
         s.watch(kTrapAI, 12);
         // The enemy that has left the trap's range is the one missing from the slowed units.
         s.actor.getAI()->doRemoveTarget(&s.weak);
     }},
    {12, "actor dead", [](Scene& s) { s.watch(kTrapAI, 12); }},
    {13, "7 joined",
     [](Scene& s) {
         // The 7 is the number of units that the outcome counts as joined. They are for the
         // actor's own camp, as kAttacks runs with a defending actor.
         s.actor.createRetinues(fixture::kDummy, 1, 7, CAMP_TYPE::Defender);
         s.watch(kTrapAI, 13);
     }},
    {26, "scout hunts actor",
     [](Scene& s) {
         s.actor.chantTime = -1;
         // Of the announced enemies the scout alone has an AI, so it alone can show that the trap
         // draws enemies to itself.
         s.watch(kTrapAI, 26);
     }},
    {28, "target -100, weak -100", [](Scene& s) { s.watch(kTowerAI, 28); }},
    {30, "actor dead, target dead, weak dead, hero slowed, scout dead", [](Scene& s) { s.watch(kTrapAI, 30); }},
};

TEST(BattleKinds, Skills)
{
    for (const Case& skill : kSkills)
    {
        // A new battle for each row, so that no wound, slow or dead unit carries over to the next.
        Scene scene;
        scene.cast(skill.id);
        // Has to follow the cast: dodgeTheBlast waits for a state of the AI that cast() gives the
        // actor.
        skill.arrange(scene);
        EXPECT_EQ(scene.outcome(), skill.outcome) << "behaviour " << skill.id;
        // A skill may have the right effect and still hang; after two seconds the cast must be
        // over.
        EXPECT_FALSE(scene.actor.isProcessSkill()) << "behaviour " << skill.id;
    }
}

TEST(BattleKinds, AttacksAndTraps)
{
    for (const Case& attack : kAttacks)
    {
        Scene scene(CAMP_TYPE::Defender);
        attack.arrange(scene);
        EXPECT_EQ(scene.outcome(), attack.outcome) << "behaviour " << attack.id;
    }
}

// Compares the ids of both tables with those in the factory. The sets must be equal, so it fails
// for a registered behaviour without a row as well as for a row whose behaviour is not registered.
// Repeated ids collapse in the set.
TEST(BattleKinds, NoBehaviourIsLeftOutAbove)
{
    std::set<int> tested;
    for (const Case& skill : kSkills)
        tested.insert(skill.id);
    for (const Case& attack : kAttacks)
        tested.insert(attack.id);

    std::set<int> registered;
    for (const auto& [id, creator] : SSAutoProduct<int, IBehavior>::GetRegisterMap())
        registered.insert(id);
    EXPECT_EQ(tested, registered);
}

TEST(BattleKinds, Tactics)
{
    const Case tactics[] = {
        {1, "squire slowed"},
        {2, "squire hunts target"},
        {3, "squire hunts hero"},
        {4, "squire hunts tower"},
        {4, "tower dead", [](Scene& s) { s.tower.killSelf(); }},
    };
    for (const Case& tactic : tactics)
    {
        Scene scene;
        // Before the order, unlike in the Skills test, so that the dead tower is gone when the
        // tactic looks for one. The squire then hunts nothing.
        tactic.arrange(scene);
        scene.order(tactic.id);
        EXPECT_EQ(scene.outcome(), tactic.outcome) << "tactic " << tactic.id;
    }
}

// Launches a chain that starts at the target and goes on to the store, weak and the hero. The wall
// stands near but is not in the queue and stays unhurt.
template <class Chain, class... Arguments>
void launchChain(Scene& scene, Arguments... arguments)
{
    auto chain = std::make_unique<Chain>(arguments...);
    chain->setQueue({&scene.store, &scene.weak, &scene.hero});
    scene.launch(std::move(chain));
}

TEST(BattleKinds, Damages)
{
    // The amounts follow from the scene: a quarter of the target's 1000 hit points is 250, two
    // plain damages of 100 in a combo are 200, and a return chain with a multiple of 2 heals 2
    // times 100.
    const std::pair<const char*, void (*)(Scene&)> damages[] = {
        {"target slowed", [](Scene& s) { s.launch(std::make_unique<CBuffDamage>(fixture::kSlowBuff)); }},
        {"target -250", [](Scene& s) { s.launch(std::make_unique<CHpLimitDamage>(0.25f)); }},
        {"target -7", [](Scene& s) { s.target.hurtMyself(7, /*magic*/ false); }},
        {"target -200",
         [](Scene& s) { s.launch(CComboDamage::of(std::make_unique<CDamage>(), std::make_unique<CDamage>())); }},
        {"target -200",
         [](Scene& s) {
             // Makes room for healing. 700 and 100 are 800, which is 200 less than the 1000 the
             // target was enlisted with.
             s.target.setHp(700);
             s.launch(std::make_unique<CHealDamage>());
         }},
        {"target -100, store -100, weak -100, hero -100", [](Scene& s) { launchChain<CChainDamage>(s); }},
        // Back at its owner, a return chain heals it by its single heal times its multiple.
        {"actor +200, target -100",
         [](Scene& s) {
             auto chain = std::make_unique<CReturnChainDamage>();
             chain->setHurtNum(2);
             chain->setQueue({&s.actor});
             s.launch(std::move(chain));
         }},
        {"target -100 slowed, weak -100 slowed",
         [](Scene& s) {
             auto chain = std::make_unique<CCombomChainDamage>();
             chain->setBuffId(fixture::kSlowBuff);
             chain->setQueue({&s.weak});
             s.launch(std::move(chain));
         }},
        // The victim dies with the chain in the air, and so does the next in the queue.
        {"target dead, store dead, weak -100 slowed, hero -100 slowed",
         [](Scene& s) {
             launchChain<CCombomChainDamage>(s, fixture::kSlowBuff);
             // Both die in different ways after the launch and before the hit. The chain passes
             // over them and still reaches weak and the hero.
             s.target.flyToDie();
             s.store.killSelf();
         }},
        {"hero -100",
         [](Scene& s) {
             auto blast = std::make_unique<CAreaDamage>();
             blast->setTargetCamp(CAMP_TYPE::Defender);
             blast->setDamageRedius(2);
             // The limit counts victims, and the aimed target has no precedence: with room for
             // one, the hero is hit and the target is not.
             blast->setHurtNum(1);
             s.launch(std::move(blast));
         }},
        // A limit is looked at after each hit, so one of 0 still lets the first unit be hit.
        {"hero -100",
         [](Scene& s) {
             auto blast = std::make_unique<CAreaDamage>();
             blast->setTargetCamp(CAMP_TYPE::Defender);
             blast->setDamageRedius(2);
             blast->setHurtNum(0);
             s.launch(std::move(blast));
         }},
    };
    for (const auto& [outcome, launch] : damages)
    {
        Scene scene;
        launch(scene);
        EXPECT_EQ(scene.outcome(), outcome);
    }
}

// Remembers the shots and the ground effects that a unit's model is asked to show.
class WatchedModel : public NullModel
{
public:
    unsigned setProjectileEffect(int, ProjectileModelParam& param, IModel*) override
    {
        // Keeps a copy, so the test can read the shot after the caller's parameters are gone.
        shots.push_back(param);
        return 1;
    }
    unsigned playGroundEffect(int effectId, float x, float y) override
    {
        grounds.push_back({effectId, x, y});
        return 1;
    }

    std::vector<ProjectileModelParam> shots;
    std::vector<std::tuple<int, float, float>> grounds;
};

TEST(BattleKinds, AChainHopsFromVictimToVictimWithAnOrdinaryShot)
{
    Scene scene;
    scene.actor.skillProjectile = 9;
    auto* const hopFrom = new WatchedModel;
    // A hop is shown by the model of the unit it leaves, so watching the target's model catches
    // the hop to the store and none of the later ones.
    scene.target.bindModel(hopFrom);
    scene.store.bindModel(new NullModel);
    launchChain<CChainDamage>(scene);
    scene.world.runFor(2000);

    // Stops the test here if the number is wrong, as the next lines read the first shot.
    ASSERT_EQ(hopFrom->shots.size(), 1u);
    // The 2 is the distance in cells from the target at x 24 to the store at x 26, which makes 50
    // ms.
    EXPECT_EQ(hopFrom->shots[0].flightTimeMs, 2 * 10'000 / 400);
    EXPECT_EQ(hopFrom->shots[0].fromNode, eEffectType::Fire);
    EXPECT_EQ(hopFrom->shots[0].toNode, eEffectType::HitRandom);
}

TEST(BattleKinds, ABlastMarksTheGroundAlsoWhenItsOwnerIsInNoWorld)
{
    Scene scene;
    auto* const model = new WatchedModel;
    scene.actor.bindModel(model);
    scene.actor.groundEffect = 5;
    CAreaDamage blast;
    blast.setEvent(false);
    blast.setRageEffect(false);
    DamageParam param;
    param.owner = &scene.actor;
    blast.init(&param);
    // Aims the blast at its own owner, so the mark is expected at the actor's cell (20, 40).
    blast.autoSpecialDamageParam(&scene.actor);

    // Takes the owner out of the world just for the trigger. It is put back afterwards, because
    // the scene is still to be torn down with the actor in it.
    scene.actor.setToyManager(nullptr);
    blast.doTriggered();
    scene.actor.setToyManager(&scene.world.toys());

    EXPECT_EQ(model->grounds, (std::vector<std::tuple<int, float, float>>{{5, 20.0f, 40.0f}}));
}

// Tells how a unit's model was turned: "face" for the whole unit towards a point, a number for a turret's heading.
class TurnedModel : public NullModel
{
public:
    void setDirection(float) override { turns += "face "; }
    // Both calls write into one string, so the test also pins that the unit faces its target
    // before the turret turns.
    void changeDirection(float heading, float, bool) override { turns += std::to_string(int(heading)) + " "; }

    std::string turns;
};

TEST(BattleKinds, AnAreaAttackerFacesItsTargetAndTurnsItsTurretToOneOfThreeHeadings)
{
    // Headings by the angle from the attacker to its target: 90 up to a quarter of pi and between pi and 5/4 pi, 1 up
    // to pi, 179 beyond 5/4 pi, where a target straight along the x axis lies at 2 pi.
    const std::pair<CellPos, const char*> cases[] = {
        {{24, 40}, "face 179 "}, {{24, 43}, "face 90 "}, {{20, 44}, "face 1 "},
        {{16, 40}, "face 1 "},   {{16, 38}, "face 90 "}, {{20, 36}, "face 179 "},
    };
    for (const auto& [cell, turns] : cases)
    {
        Scene scene;
        auto* const model = new TurnedModel;
        scene.actor.bindModel(model);
        // The actor stands at (20, 40). A target at (24, 43) lies at about 37 degrees, below 45,
        // and gives 90; one at (16, 38) lies at about 207 degrees, between 180 and 225, and gives
        // 90 again.
        scene.target.setCoordinate(CCoordinate(cell));
        const std::unique_ptr<IBehavior> attack(SSAutoProduct<int, IBehavior>::create(2));
        // Host and target must be set before onEnter(), which works out the heading between the
        // two.
        attack->setHost(&scene.actor);
        attack->setTarget(&scene.target);
        attack->onEnter();
        EXPECT_EQ(model->turns, turns) << cell.x << ", " << cell.y;
    }
}

// A blast with a wound follows it, unless a trap set it off; without an owner it does nothing at all.
TEST(BattleKinds, ABlastFollowsItsWoundUnlessATrapOwnsIt)
{
    const struct
    {
        bool owned;
        TOY_CLASS_TYPE ownerKind;
        const char* outcome;
    } cases[] = {{true, Tower, "target -100"}, {true, Trap, "store -100"}, {false, Tower, ""}};
    for (const auto& [owned, ownerKind, outcome] : cases)
    {
        Scene scene(CAMP_TYPE::Defender);
        scene.actor.toyClass = ownerKind;
        auto blast = std::make_unique<CAreaDamage>();
        DamageParam param;
        param.owner = owned ? &scene.actor : nullptr;
        param.wound = &scene.target;
        param.damageValue = 100;
        param.remainTime = 0;
        blast->init(&param);
        // The blast is placed at the store while its wound is the target, two cells away. With a
        // radius of 1 neither place reaches the other, nor the wall diagonally between them, so
        // the unit that was hurt tells which centre was used.
        blast->setCellPos(scene.store.getPos());
        blast->setDamageRedius(1);
        blast->setTargetCamp(CAMP_TYPE::Attacker);
        scene.world.toys().addDamage(std::move(blast));
        EXPECT_EQ(scene.outcome(), outcome) << static_cast<int>(ownerKind) << owned;
    }
}

TEST(BattleKinds, ABeatBackStopsItsVictimWithoutMovingIt)
{
    Scene scene;
    // The target normally has no AI, and being beaten back is a state of the AI.
    scene.target.giveAI(kSoldierAI, Puppet::kNone, Puppet::kNone, Puppet::kNone);
    scene.cast(20);
    const CAIBase& victim = *scene.target.getAI();

    ASSERT_TRUE(scene.world.runUntil([&] { return victim.isInBeatBackStatus(); }, 1000));
    EXPECT_EQ(victim.getTarget(), nullptr);
    scene.world.runFor(200);
    EXPECT_TRUE(victim.isIn(BehaviorType::Think));
    EXPECT_EQ(scene.target.getPos(), (CellPos{24, 40}));
}

TEST(BattleKinds, WhatTwoCastsCostInRage)
{
    // The level asks for 10 rage, and the count starts at 0 and may go below it. Two casts cost
    // 20; with a free chance of 101 they cost as much as one; the channelled skill pays twice per
    // cast, 2 times 2 times 10.
    const struct
    {
        int skillId;
        int freeChance;
        int rage;
    } cases[] = {{3, 0, -20}, {3, 101, -10}, {/*channelled, paid twice*/ 7, 0, -40}};
    for (const auto& expected : cases)
    {
        Scene scene;
        scene.actor.level.rage = 10;
        scene.actor.level.zeroRage = expected.freeChance;
        scene.cast(expected.skillId);
        // Lets the first cast finish, so that the second is not asked for in the middle of it.
        scene.world.runFor(1000);
        scene.actor.getAI()->toCastSkill();
        scene.world.runFor(1000);
        EXPECT_EQ(scene.actor.rage, expected.rage) << "behaviour " << expected.skillId;
    }
}

TEST(BattleKinds, ASkillAimsItsDamageAtItsTargetAndAnAreaOnlyWhenItFollowsIt)
{
    Scene scene;
    scene.actor.level.rage = 10;
    const std::pair<int, bool> cases[] = {{3, true}, {5, false}, {19, false}, {21, true}, {36, false}};
    for (const auto& [skillId, aimsAtTarget] : cases)
    {
        const std::unique_ptr<IBehavior> made(SSAutoProduct<int, IBehavior>::create(skillId));
        // A cast to a reference, so an id whose behaviour is not a skill throws instead of going
        // on with a null pointer.
        auto& skill = dynamic_cast<CSkillBaseBehavior&>(*made);
        skill.setHost(&scene.actor);
        skill.setTarget(&scene.target);
        // The host has a level already, but the skill does not look there: without a configuration
        // of its own the cost is 0 and the configuration null.
        EXPECT_EQ(skill.getRage(), 0) << skillId;
        EXPECT_EQ(skill.getHostSkillLvConfig(), nullptr) << skillId;
        skill.setSkillLvConfig(&scene.actor.level);
        EXPECT_EQ(skill.getRage(), 10) << skillId;
        EXPECT_EQ(skill.getHostSkillLvConfig(), &scene.actor.level) << skillId;
        // This is the difference that dodgeTheBlast shows in play: behaviour 5 names no victim and
        // blasts a place, behaviour 21 names the target and goes after it.
        EXPECT_EQ(skill.getWoundedToy(), aimsAtTarget ? &scene.target : nullptr) << skillId;
    }
}

TEST(BattleKinds, ASecondMirrorCastRevivesTheSameCopies)
{
    Scene scene;
    scene.actor.level.mirrorLiveTime = 400;
    scene.cast(27);
    // Long enough for the chant of 200 and the copies' life of 400, so the copies have expired
    // before the second cast.
    scene.world.runFor(1000);
    scene.actor.getAI()->toCastSkill();
    // Past the second chant of 200, but short of the 600 at which the revived copies would expire
    // again.
    scene.world.runFor(400);

    ToyList mirrors;
    scene.world.toys().getMyMirrors(&scene.actor, mirrors);
    // Four and not eight: the second cast takes up the old copies instead of adding new ones.
    EXPECT_EQ(mirrors.size(), 4u);
    EXPECT_TRUE(std::ranges::all_of(mirrors, &CToy::isLiving));
}

// The hit calls the idle hero to revenge, whose instant cast drops the copy's damages while that very hit is running.
TEST(BattleKinds, AHitOnAMirrorCopyMaySetOffItsRevival)
{
    Scene scene;
    // Keeps the copies from expiring during the test, so that a full health at its end cannot have
    // to do with their time running out.
    scene.actor.level.mirrorLiveTime = 10'000;
    scene.actor.skill.attackBeforeChart = true;
    scene.cast(27);
    scene.world.runFor(400);
    ToyList mirrors;
    scene.world.toys().getMyMirrors(&scene.actor, mirrors);
    ASSERT_FALSE(mirrors.empty());
    CToy& mirror = *mirrors.front();

    scene.actor.errorToIdle();
    scene.actor.getAI()->toCastSkill();
    // Costs the copy a hit point, so that full health at the end speaks for a revival.
    mirror.hurtMyself(1, /*magic*/ true);
    auto hit = std::make_unique<CValueDamage>();
    hit->autoCreateNormalDamageParam(&scene.hero, &mirror);
    hit->setCalDamageValue(1);
    // Due at once, so calculateDamage() below carries out the hit without a step of the world.
    hit->setRemainTime(0);
    CDamage::getTargetHurt(std::move(hit));
    mirror.calculateDamage();

    EXPECT_TRUE(scene.actor.getAI()->isIn(BehaviorType::Skill));
    EXPECT_EQ(mirror.getHp(), mirror.getMaxHP(ATTR_COUNT::Battle));
}

} // namespace
