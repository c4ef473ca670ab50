// Hero recruiting: free draws that come back one by one after a cool-down, and draws for gems. What a draw gives
// reaches the client before the draw's reply, which shows it: the bag's new count, or the new hero.
#include "Engine/base/Clock.h"
#include "data/hero/HeroConfigManager.h"
#include "data/items/CFateConfigManager.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/base/ScriptWords.h"
#include "standin/features/Bag.h"
#include "standin/features/Fate.h"
#include "standin/features/Quests.h"
#include "standin/features/army/Heroes.h"

#include <algorithm>

namespace standin
{
namespace
{
// The three draw requests share one path: take the price, call draw(), count it for the quests,
// add fate and send the reply. Prizes come from a fixed list in order, and m_drawsDone is the
// place in it for free and paid draws alike. Free draws rest on m_freeLeft and m_nextFree, which
// have to change together: the time says when update() gives the next draw back, and zero means
// that no cool-down runs.
constexpr int kFreeMax = 3;
constexpr int kCoolDownSeconds = 4 * 60 * 60;
constexpr int kPriceOfOne = 150;
// Ten at once cost 1350 instead of 10 x 150 = 1500.
constexpr int kPriceOfTen = 1350;
constexpr int kDropsOfTen = 10;
// Three fields of four bytes and the hero id in one more, as write() lays them out; the last three
// bytes stay unused.
constexpr size_t kDropSize = 16;
constexpr int kShardsForKnownHero = 10;

enum DropType : uint32_t
{
    HeroDrop = 2,
    ItemDrop = 3,
};

// What the draws give, in turn: a hero, or an item and its count.
struct Prize
{
    // Zero marks an item prize. For a hero prize draw() reads neither the item nor the count.
    int heroId = 0;
    int itemId = 0;
    int count = 1;
};
// The list starts again after its eleventh entry, also in the middle of a draw of ten: with ten
// draws done, the next gives item 202 and the one after it hero 8 again, as shards if the account
// has him by then.
constexpr Prize kPrizes[] = {
    {.heroId = 8},
    {.itemId = 1, .count = 3},
    {.heroId = 2},
    {.itemId = 3, .count = 2},
    {.itemId = 2},
    {.heroId = 7},
    {.itemId = 4},
    {.itemId = 105, .count = 5},
    {.heroId = 4},
    {.itemId = 1, .count = 5},
    {.itemId = 202, .count = 2},
};

struct Drop
{
    // Stays zero, which is no DropType, when a draw gave nothing.
    uint32_t type = 0;
    int itemId = 0;
    int count = 0;
    // Also set on an item drop when the item is a hero's shards; zero for a plain item.
    uint8_t heroId = 0;
};

class Recruiting : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] { pushState(); });
        server().onRequest(MsgId::FreeRecruit, [this](const MessageReader&) { drawFree(); });
        server().onRequest(MsgId::GemRecruit, [this](const MessageReader&) { drawForGems(); });
        server().onRequest(MsgId::TenRecruit, [this](const MessageReader&) { drawTenForGems(); });
        // A refusal decided outside the handlers gets the same message as a draw that the player
        // cannot pay for.
        const auto refuseWith = [this](MsgId request, MsgId refusal) {
            server().onRefusal(
                request, [this, refusal](const MessageReader&, int) { server().push(MessageWriter(refusal, 4)); });
        };
        refuseWith(MsgId::FreeRecruit, MsgId::FreeRecruitRefused);
        refuseWith(MsgId::GemRecruit, MsgId::GemRecruitRefused);
        refuseWith(MsgId::TenRecruit, MsgId::TenRecruitRefused);
        server().onOrder("free-recruit", "in SECONDS", std::bind_front(&Recruiting::bringFreeRecruitIn, this));
    }

    void loadScenario(Scenario scenario) override
    {
        m_freeLeft = scenario == Scenario::Veteran ? 2 : kFreeMax;
        // With a draw missing the clock has to run, since update() takes a zero time to mean that
        // nothing is to come back.
        if (m_freeLeft < kFreeMax)
            m_nextFree = engine::Clock::wallSeconds() + kCoolDownSeconds;
    }

    // A free draw comes back at the end of each cool-down.
    void update() override
    {
        if (m_nextFree == 0 || engine::Clock::wallSeconds() < m_nextFree)
            return;
        ++m_freeLeft;
        // Counted from the old end and not from now, so no waiting time is lost. If the end passed
        // five hours ago, this call gives one draw and sets an end one hour ago; the next call
        // gives another, if one is still missing.
        m_nextFree = m_freeLeft < kFreeMax ? m_nextFree + kCoolDownSeconds : 0;
        pushState();
    }

    void keep(Archive& archive) override
    {
        // The end is a wall-clock time, so a cool-down goes on while the game is closed. Keeping
        // the number of draws stops the prizes from starting over.
        archive("freeLeft", m_freeLeft)("nextFree", m_nextFree)("drawsDone", m_drawsDone);
    }

private:
    // The next free draw comes back after that many seconds; with every draw there, one is taken away first.
    bool bringFreeRecruitIn(const Words& words)
    {
        const std::optional<int64_t> seconds =
            words.size() == 2 && words[0] == "in" ? parseNumber(words[1]) : std::nullopt;
        if (!seconds || *seconds <= 0)
            return false;
        // At least one draw must be missing for the cool-down to give back: 3 becomes 2, while 0,
        // 1 and 2 stay as they are.
        m_freeLeft = std::min(m_freeLeft, kFreeMax - 1);
        m_nextFree = engine::Clock::wallSeconds() + *seconds;
        pushState();
        return true;
    }

    int coolDownLeft() const
    {
        // The end may have passed before update() has run, so the rest is held at zero or more.
        return m_nextFree ? static_cast<int>(std::max<std::time_t>(m_nextFree - engine::Clock::wallSeconds(), 0)) : 0;
    }

    void pushState()
    {
        server().push(MessageWriter(MsgId::RecruitState, 24)
                          .i32(4, m_freeLeft)
                          .i32(8, kFreeMax)
                          .i32(12, coolDownLeft())
                          .i32(16, kPriceOfOne)
                          .i32(20, kPriceOfTen));
    }

    void recruited(size_t count)
    {
        // Each draw counts for both quest types, also one that gave an item.
        for (const int type : {quest_type::kHeroesRecruited, quest_type::kRecruits})
            server().feature<Quests>()->advance(type, static_cast<unsigned>(count));
    }

    void drawFree()
    {
        if (m_freeLeft <= 0)
            return server().push(MessageWriter(MsgId::FreeRecruitRefused, 4));
        // Compares the number before the decrement, so only the draw that leaves the full three
        // starts the clock. Going from 2 to 1 keeps the running cool-down; a restart there would
        // put off the draw already on its way.
        if (m_freeLeft-- == kFreeMax)
            m_nextFree = engine::Clock::wallSeconds() + kCoolDownSeconds;
        const Drop drop = draw();
        recruited(1);
        fate().gain(fateRules().free);
        MessageWriter reply(MsgId::FreeRecruitDone, 12 + kDropSize);
        reply.i32(4, m_freeLeft).i32(8, coolDownLeft());
        server().push(write(reply, 12, drop));
    }

    void drawForGems()
    {
        if (!server().spend(Balance::Gems, kPriceOfOne))
            return server().push(MessageWriter(MsgId::GemRecruitRefused, 4));
        const Drop drop = draw();
        recruited(1);
        fate().gain(fateRules().gem);
        MessageWriter reply(MsgId::GemRecruitDone, 4 + kDropSize);
        server().push(write(reply, 4, drop));
    }

    void drawTenForGems()
    {
        if (!server().spend(Balance::Gems, kPriceOfTen))
            return server().push(MessageWriter(MsgId::TenRecruitRefused, 4));
        MessageWriter reply(MsgId::TenRecruitDone, 4 + kDropsOfTen * kDropSize);
        // Each draw is complete before the next begins, so a hero summoned early in the ten is
        // already known to the later ones. The last drop starts at byte 148 and ends at 164, the
        // size of the reply.
        for (size_t index = 0; index < kDropsOfTen; ++index)
            write(reply, 4 + index * kDropSize, draw());
        recruited(kDropsOfTen);
        fate().gain(fateRules().gem10);
        server().push(reply);
    }

    // A hero that the account has already comes as its shards.
    Drop draw()
    {
        const Prize& prize = kPrizes[m_drawsDone++ % std::size(kPrizes)];
        Heroes& heroes = *server().feature<Heroes>();
        if (prize.heroId == 0)
            return give(prize.itemId, prize.count, 0);
        const auto heroId = static_cast<uint8_t>(prize.heroId);
        // Summons only a hero that the account lacks. The pointer is null both for a known hero
        // and for a summons that fails, and either way the shards below are given instead.
        if (const Hero* hero = heroes.find(prize.heroId) ? nullptr : heroes.summon(prize.heroId))
        {
            heroes.pushHero(*hero);
            return {.type = HeroDrop, .count = 1, .heroId = heroId};
        }
        const HeroConfig* config = HeroConfigManager::singleton()->GetConfig(prize.heroId);
        // A hero without a configuration has no shard item to name, so the drop stays empty and
        // the bag is left alone; the draw still counts.
        return config ? give(config->heroChip.first, kShardsForKnownHero, heroId) : Drop{};
    }

    Drop give(int itemId, int count, uint8_t heroId)
    {
        server().feature<Bag>()->add(itemId, count);
        return {.type = ItemDrop, .itemId = itemId, .count = count, .heroId = heroId};
    }

    static MessageWriter& write(MessageWriter& reply, size_t at, const Drop& drop)
    {
        return reply.u32(at, drop.type).i32(at + 4, drop.itemId).i32(at + 8, drop.count).u8(at + 12, drop.heroId);
    }

    Fate& fate() const { return *server().feature<Fate>(); }
    static const FateBasicConfig& fateRules() { return CFateConfigManager::singleton()->getFateBasicConfig(); }

    int m_freeLeft = kFreeMax;
    std::time_t m_nextFree = 0;
    size_t m_drawsDone = 0;
};

const Feature::Registration<Recruiting> registration("recruiting");
} // namespace
} // namespace standin
