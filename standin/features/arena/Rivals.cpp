#include "standin/features/arena/Rivals.h"

#include "battle/units/ArenaPosition.h"
#include "data/hero/HeroConfigManager.h"
#include "standin/features/raid/BattleHeroes.h"

#include <algorithm>

namespace standin
{
namespace
{
// In the order in which they are manned: the front of each lane, and then the back of two.
constexpr ArenaPosition kPosts[] = {{1, {50, 42}}, {0, {50, 32}}, {2, {50, 52}}, {1, {57, 42}}, {0, {57, 32}}};

Hero recruit(const HeroConfig& config, const Rival& rival)
{
    Hero hero = Hero::summoned(config);
    hero.level = rival.heroLevel;
    hero.quality = rival.heroQuality;
    hero.star = 1;
    hero.skillLevel = hero.troop().level = 1 + rival.heroQuality;
    hero.troop().count = hero.fullTroopSize();
    return hero;
}

MSG_BATTLE_HERO_INFO enlist(const HeroConfig& config, const Rival& rival, const ArenaPosition& post)
{
    return toArenaHero(recruit(config, rival), post.swapped().code());
}

// Those who have just come to the arena show the power of the squad that they field, reckoned as the account's is, so
// that a newcomer can tell whom he may beat.
std::vector<Rival> reckoned(std::vector<Rival> rivals)
{
    for (Rival& rival : rivals)
    {
        unsigned power = 0;
        for (const uint8_t heroId : rival.heroIds)
        {
            if (const HeroConfig* config = HeroConfigManager::singleton()->GetConfig(heroId))
                power += recruit(*config, rival).fightingCapacity();
        }
        rival.battlePower = static_cast<int>(power);
    }
    return rivals;
}
} // namespace

const std::vector<Rival>& Rival::all()
{
    // The id, name, cups, battle power, and the level, quality and ids of the heroes.
    static const std::vector<Rival> rivals = {
        {3001, "Maelis", 940, 7400, 13, 2, {8, 7, 1, 3, 2}}, {3002, "Cormac", 860, 6100, 11, 1, {7, 5, 4, 2, 3}},
        {3003, "Ysolt", 790, 5600, 10, 1, {3, 1, 5, 2, 6}},  {3004, "Dunstan", 745, 5000, 8, 1, {5, 1, 4, 8, 2}},
        {3005, "Sable", 690, 4300, 8, 1, {6, 7, 1, 2}},      {3006, "Hob", 610, 3400, 7, 0, {1, 4, 5, 3}},
        {3007, "Linnet", 520, 2500, 6, 0, {2, 1, 4}},        {3008, "Tobin", 380, 1600, 3, 0, {4, 2, 5}},
    };
    return rivals;
}

// None bears a hero's name, and those offered together show different faces. Their battle power is reckoned from
// their squads when first asked for, as the tables have them.
const std::vector<Rival>& Rival::beginners()
{
    static const std::vector<Rival> rivals = reckoned({
        {3105, "Mott", 30, 0, 1, 0, {6}},
        {3101, "Hollis", 60, 0, 1, 0, {4, 2}},
        {3106, "Ansel", 80, 0, 1, 0, {3, 1}},
        {3102, "Odo", 110, 0, 2, 0, {1, 4}},
        // Wystan and Garrow stand between the first bouts and the squads of three at the second level, so that a
        // player grown by the lessons meets his match, where the next after Odo was half as strong again.
        {3107, "Wystan", 130, 0, 2, 0, {7, 6}},
        {3108, "Garrow", 145, 0, 1, 0, {8, 4, 2}},
        {3103, "Brisa", 160, 0, 2, 0, {2, 4, 5}},
        {3104, "Fenn", 230, 0, 3, 0, {7, 1, 4}},
    });
    return rivals;
}

const Rival* Rival::find(int64_t id)
{
    if (id == sparringPartner().id)
        return &sparringPartner();
    for (const std::vector<Rival>* rivals : {&all(), &beginners()})
    {
        if (const auto found = std::ranges::find(*rivals, id, &Rival::id); found != rivals->end())
            return &*found;
    }
    return nullptr;
}

const Rival& Rival::guardian()
{
    static const Rival chief{.name = "a_area_guardian", .battlePower = 2000, .heroLevel = 4, .heroIds = {5, 6, 4}};
    return chief;
}

// One hero at the first level, weaker than the two that a new player has by the time of the arena.
const Rival& Rival::sparringPartner()
{
    static const Rival squire = reckoned({{.id = 3100, .name = "Pip", .cups = 20, .heroIds = {5}}}).front();
    return squire;
}

std::vector<MSG_BATTLE_HERO_INFO> Rival::squad() const
{
    std::vector<MSG_BATTLE_HERO_INFO> heroes;
    for (const uint8_t heroId : heroIds)
    {
        if (const HeroConfig* config = HeroConfigManager::singleton()->GetConfig(heroId))
            heroes.push_back(enlist(*config, *this, kPosts[heroes.size()]));
    }
    return heroes;
}
} // namespace standin
