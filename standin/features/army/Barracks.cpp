// Refills the heroes' troops, one soldier at a time or at once, and sells the heroes their force back.
#include "Engine/base/Clock.h"
#include "data/GemPrices.h"
#include "data/hero/SoldierConfigManager.h"
#include "data/settings/CGlobalConfig.h"
#include "standin/base/Archive.h"
#include "standin/features/Quests.h"
#include "standin/features/army/Heroes.h"
#include "standin/features/army/Squads.h"
#include "standin/features/city/City.h"

#include <cstdlib>

namespace standin
{
namespace
{
const SoldierConfigLV& soldierOf(const Hero& hero)
{
    return *SoldierConfigManager::singleton()->GetConfig(hero.soldierId, hero.troop().level);
}

// The floor at zero matters because the "hero" order can set a count above the full size. With 20
// as the full size, a count of 12 gives 8 and a count of 25 gives 0.
int missingSoldiers(const Hero& hero)
{
    return std::max(hero.fullTroopSize() - hero.troop().count, 0);
}

const GlobalDefaultValue& rules()
{
    return *CGlobalConfig::singleton()->geDefaultValue();
}

// An entry in m_nextSoldierDue means two things at once: the hero's troop is in training, and its
// missing soldiers are already paid for. The entry is made only after the payment and goes when
// the troop is filled.
class Barracks : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] {
            for (const auto& [id, due] : m_nextSoldierDue)
                pushTraining(*heroes().find(id));
        });
        onHeroRequest(MsgId::TrainSoldiers, &Barracks::train);
        onHeroRequest(MsgId::FinishTraining, &Barracks::finishTraining);
        onHeroRequest(MsgId::RestoreHeroForce, &Barracks::restoreForce);
        server().onRequest(MsgId::RestoreAllHeroForce, [this](const MessageReader&) { restoreAllForce(); });
        server().onRequest(MsgId::RefillAllSoldiers, [this](const MessageReader&) {
            for (auto& [id, hero] : heroes().all())
                train(hero);
        });
        server().onRequest(MsgId::RefillTeamSoldiers, std::bind_front(&Barracks::refillTeam, this));
        server().onOrder("hero", "ID soldiers|force VALUE", std::bind_front(&Barracks::weaken, this));
    }

    void update() override
    {
        // The loop runs over a copy, since the last soldier of a troop erases its hero's entry
        // from the map. A hero gains at most one soldier in an update, so one whose due time is
        // long past catches up over several.
        for (const auto& [id, due] : std::map(m_nextSoldierDue))
        {
            if (due <= engine::Clock::wallSeconds())
                addTrainedSoldier(*heroes().find(id));
        }
    }

    void keep(Archive& archive) override { archive("nextSoldierDue", m_nextSoldierDue); }

private:
    Heroes& heroes() const { return *server().feature<Heroes>(); }
    bool isTraining(const Hero& hero) const { return m_nextSoldierDue.contains(hero.id); }

    void onHeroRequest(MsgId id, void (Barracks::*handler)(Hero&))
    {
        server().onRequest(id, [this, handler](const MessageReader& request) {
            if (Hero* hero = heroes().find(request.i32(8)))
                (this->*handler)(*hero);
        });
    }

    // The soldiers paid for count as trained.
    bool payForSoldiers(const Hero& hero)
    {
        // The price is for one soldier, and the whole gap is paid in advance: 8 missing at 5 each
        // cost 40. The quest advances by the same 8 here, and not again as the soldiers arrive.
        const NumberValue price = soldierOf(hero).build;
        const int missing = missingSoldiers(hero);
        if (!server().feature<City>()->spendOrBuy(static_cast<Balance>(price.first), price.second * missing))
            return false;
        server().feature<Quests>()->advance(quest_type::kSoldiersTrained, static_cast<unsigned>(missing));
        return true;
    }

    int secondsToNextSoldier(const Hero& hero) const
    {
        // Zero also stands for a hero who is not in training. The number can fall below zero
        // between the due time and the next update.
        return isTraining(hero) ? static_cast<int>(m_nextSoldierDue.at(hero.id) - engine::Clock::wallSeconds()) : 0;
    }

    void train(Hero& hero)
    {
        // Payment is tested last because it takes the money: a hero who is already in training, or
        // whose troop is full, must not be charged.
        if (isTraining(hero) || missingSoldiers(hero) == 0 || !payForSoldiers(hero))
            return;
        m_nextSoldierDue[hero.id] = engine::Clock::wallSeconds() + soldierOf(hero).time;
        pushTraining(hero);
    }

    void addTrainedSoldier(Hero& hero)
    {
        // Tested before the count grows: at 19 of 20 the soldier now due is the last, so filling
        // the troop both adds it and ends the training.
        if (missingSoldiers(hero) <= 1)
        {
            fill(hero);
            return;
        }
        ++hero.troop().count;
        // Counted from the old due time and not from now, so a late update does not slow the
        // training. With 30 seconds a soldier, one due at 100 and added at 105 is followed by one
        // due at 130.
        m_nextSoldierDue[hero.id] += soldierOf(hero).time;
        heroes().pushTroop(hero);
        pushTraining(hero);
    }

    void finishTraining(Hero& hero)
    {
        // The next soldier is partly trained, so only those after it count in full: 5 missing at
        // 30 seconds each, with 12 seconds to the next, leave 4 * 30 + 12 = 132 seconds to pay
        // for.
        const int secondsLeft = (missingSoldiers(hero) - 1) * soldierOf(hero).time + secondsToNextSoldier(hero);
        if (isTraining(hero) && server().spend(Balance::Gems, gem_price::ofTraining(secondsLeft)))
            fill(hero);
    }

    // At once, because the request for a battle follows it. Soldiers in training are paid for already.
    void refillTeam(const MessageReader& request)
    {
        for (const int id : server().feature<Squads>()->team(request.i32(8)))
        {
            Hero* hero = heroes().find(id);
            // The test for training stands before the payment so that nobody pays twice. A hero
            // whose soldiers cannot be paid for is passed over, and the rest of the team is still
            // tried.
            if (hero && missingSoldiers(*hero) > 0 && (isTraining(*hero) || payForSoldiers(*hero)))
                fill(*hero);
        }
    }

    // The count is set and the entry erased before the training is pushed, so that message carries
    // no missing soldiers and no seconds left, which tells the client that the training is over. A
    // troop that was not in training sends only its count.
    void fill(Hero& hero)
    {
        hero.troop().count = hero.fullTroopSize();
        heroes().pushTroop(hero);
        if (m_nextSoldierDue.erase(hero.id) > 0)
            pushTraining(hero);
    }

    // Reads the count and the due time as they stand, so call it after both have been changed.
    void pushTraining(const Hero& hero)
    {
        server().push(MessageWriter(MsgId::HeroTraining, 16)
                          .u8(4, hero.id)
                          .u8(5, hero.soldierId)
                          .u8(6, static_cast<uint8_t>(missingSoldiers(hero)))
                          .i32(8, soldierOf(hero).time)
                          .i32(12, secondsToNextSoldier(hero)));
    }

    void restoreForce(Hero& hero)
    {
        if (hero.force >= rules().forceMax || !server().spend(Balance::Gems, rules().replyForceGem))
            return;
        hero.force = static_cast<uint8_t>(rules().forceMax);
        heroes().pushAttributes(hero);
    }

    void restoreAllForce()
    {
        // Each hero is charged on its own, and only those below the renewal mark are considered.
        // One that cannot be paid for keeps its force.
        for (auto& [id, hero] : heroes().all())
        {
            if (hero.force < rules().heroForceRenew)
                restoreForce(hero);
        }
    }

    bool weaken(const Words& words)
    {
        // Takes exactly three words, as in "4 soldiers 10". Anything else, or a hero that the
        // account lacks, returns false and changes nothing.
        Hero* hero = words.size() == 3 ? heroes().find(std::atoi(words[0].c_str())) : nullptr;
        if (!hero || (words[1] != "soldiers" && words[1] != "force"))
            return false;
        (words[1] == "force" ? hero->force : hero->troop().count) = static_cast<uint8_t>(std::atoi(words[2].c_str()));
        heroes().pushAttributes(*hero);
        heroes().pushTroop(*hero);
        return true;
    }

    // By hero id, for the heroes whose troops are in training.
    std::map<int, std::time_t> m_nextSoldierDue;
};

const Feature::Registration<Barracks> registration("barracks");
} // namespace
} // namespace standin
