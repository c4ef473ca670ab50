// The heroes that the account owns, each with its soldiers. Other features change a hero in place, then push it.
#pragma once

#include "standin/Server.h"

#include <vector>

struct HeroConfig;

namespace standin
{
struct Troop
{
    uint8_t level = 1;
    uint8_t count = 0;
};

struct Hero
{
    static Hero summoned(const HeroConfig& config);

    // The troop that it leads.
    Troop& troop() { return troops[soldierId]; }
    const Troop& troop() const { return troops.at(soldierId); }
    uint8_t fullTroopSize() const;
    // Its fighting capacity with the troop that it leads, reckoned from the tables as the client reckons it.
    unsigned fightingCapacity() const;

    uint8_t id = 0;
    uint8_t star = 0;
    uint8_t quality = 0;
    uint8_t skillLevel = 1;
    uint8_t level = 1;
    uint8_t force = 0;
    uint16_t leadSkillId = 0;
    uint16_t newLeadSkillId = 0; // Rolled, and not kept yet; 0 for none.
    uint16_t talentId = 0;
    uint16_t newTalentId = 0;
    uint16_t skillExp = 0;   // Towards the skill's next level.
    uint16_t buildingId = 0; // The index of its camp; 0 for none.
    int exp = 0;
    uint8_t soldierId = 0;
    std::map<uint8_t, Troop> troops; // Of the unlocked soldiers, by id.
};

void keep(Archive& archive, Troop& troop);
void keep(Archive& archive, Hero& hero);

class Heroes : public Feature
{
public:
    void install() override;
    void loadScenario(Scenario scenario) override;
    void keep(Archive& archive) override;

    std::map<int, Hero>& all() { return m_heroes; }
    // Null when the account does not own it.
    Hero* find(int id);

    // Adds it with a full troop; null when the table lacks it. The client is not told.
    Hero* summon(int id);
    // With as many levels as its star allows. The client is told.
    void gainExperience(Hero& hero, int exp);

    // Everything about it; the client forgets a running training.
    void pushHero(const Hero& hero);
    // All but its troops.
    void pushAttributes(const Hero& hero);
    // The level and the count of the troop that it leads.
    void pushTroop(const Hero& hero);
    // The free rolls of lead skills and of talents that are left.
    void pushFreeRolls();

    // The account's battle power: what all its heroes and their troops are worth.
    int battlePower() const;
    // Tells the client the battle power when a hero's change has changed it. The pushes above do it themselves.
    void tellBattlePower();

    int freeLeadRolls = 0;
    int freeTalentRolls = 0;

private:
    // As it is when just summoned; null when the table lacks it.
    Hero* add(int id);
    void addVeterans();
    void pushList();

    std::map<int, Hero> m_heroes;
};
} // namespace standin
