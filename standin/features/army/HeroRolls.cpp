// What the hero screens ask of a hero's quality and of its two rolled skills. A rise in quality takes the shards out
// of the bag and the price out of the balances before the hero's news follows. A roll is free while free rolls are
// left, and costs gems after; the skill offered is the next of those that the heroes of the table carry.
#include "data/hero/HeroConfigManager.h"
#include "data/settings/CGlobalConfig.h"
#include "standin/features/Bag.h"
#include "standin/features/army/Heroes.h"

#include <algorithm>
#include <set>

namespace standin
{
namespace
{
// The code of the text "error_40".
constexpr int kNothingToKeep = 40;

enum class Slot
{
    Lead,
    Talent,
};

class HeroRolls : public Feature
{
public:
    void install() override
    {
        server().onRequest(MsgId::UpgradeHeroQuality, [this](const MessageReader& request) {
            if (Hero* hero = heroes().find(request.i32(8)))
                raiseQuality(*hero);
        });
        const auto onHero = [this](MsgId id, void (HeroRolls::*act)(Hero&, Slot), Slot slot) {
            server().onRequest(id, [this, act, slot](const MessageReader& request) {
                if (Hero* hero = heroes().find(request.i32(8)))
                    (this->*act)(*hero, slot);
            });
        };
        onHero(MsgId::ResetLeadSkill, &HeroRolls::roll, Slot::Lead);
        onHero(MsgId::ResetTalent, &HeroRolls::roll, Slot::Talent);
        onHero(MsgId::LearnLeadSkill, &HeroRolls::keepOffer, Slot::Lead);
        onHero(MsgId::LearnTalent, &HeroRolls::keepOffer, Slot::Talent);
    }

private:
    Heroes& heroes() const { return *server().feature<Heroes>(); }
    Bag& bag() const { return *server().feature<Bag>(); }

    void raiseQuality(Hero& hero)
    {
        const HeroConfigManager& table = *HeroConfigManager::singleton();
        const HeroConfigQty* now = table.GetConfig(hero.id, hero.quality);
        if (!now || !table.GetConfig(hero.id, hero.quality + 1))
            return;
        const auto [shard, shards] = now->proItem;
        const auto [currency, price] = now->proAtt;
        const auto paidIn = static_cast<Balance>(currency);
        if (bag().count(shard) < shards || server().balance(paidIn) < price)
            return;
        // The client refills its dialogs from the bag on the hero's news, so the bag and the balance go first.
        bag().add(shard, -shards);
        server().spend(paidIn, price);
        ++hero.quality;
        heroes().pushAttributes(hero);
    }

    void roll(Hero& hero, Slot slot)
    {
        int& freeRolls = slot == Slot::Lead ? heroes().freeLeadRolls : heroes().freeTalentRolls;
        if (freeRolls > 0)
        {
            --freeRolls;
        }
        else
        {
            const CGlobalConfig& rules = *CGlobalConfig::singleton();
            const int price = (slot == Slot::Lead ? rules.getStrategyCost() : rules.getTalentCost()).second;
            if (!server().spend(Balance::Gems, price))
                return;
        }
        auto [current, offered] = skillsOf(hero, slot);
        offered = nextSkill(slot, offered != 0 ? offered : current, current);
        heroes().pushFreeRolls();
        heroes().pushAttributes(hero);
    }

    // With nothing offered there is nothing to keep: the player is told to roll first, and the hero stays as it is.
    void keepOffer(Hero& hero, Slot slot)
    {
        auto [current, offered] = skillsOf(hero, slot);
        if (offered == 0)
        {
            server().push(MessageWriter(MsgId::ErrorTip, 8).i32(4, kNothingToKeep));
            return;
        }
        current = std::exchange(offered, 0);
        heroes().pushFreeRolls();
        heroes().pushAttributes(hero);
    }

    static std::pair<uint16_t&, uint16_t&> skillsOf(Hero& hero, Slot slot)
    {
        if (slot == Slot::Lead)
            return {hero.leadSkillId, hero.newLeadSkillId};
        return {hero.talentId, hero.newTalentId};
    }

    // The one after `after` that is not the hero's own, going round; the hero's own when it is the only one.
    static uint16_t nextSkill(Slot slot, int after, int own)
    {
        std::set<int> skills;
        for (const auto& [id, hero] : HeroConfigManager::singleton()->getAllHeroInfo())
            skills.insert(slot == Slot::Lead ? hero.strategy : hero.talent);
        skills.erase(0);
        skills.erase(own);
        if (skills.empty())
            return static_cast<uint16_t>(own);
        const auto next = skills.upper_bound(after);
        return static_cast<uint16_t>(next == skills.end() ? *skills.begin() : *next);
    }
};

const Feature::Registration<HeroRolls> registration("hero rolls");
} // namespace
} // namespace standin
