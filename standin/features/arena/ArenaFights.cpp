// Fights on the arena's map: against a rival, for a venue, or for a home area. The client's word decides who has won.
#include "standin/features/BattleRequests.h"
#include "standin/features/Quests.h"
#include "standin/features/WorldMap.h"
#include "standin/features/arena/Arena.h"
#include "standin/features/city/City.h"
#include "standin/features/raid/BattleHeroes.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace standin
{
namespace
{
enum Kind
{
    kChallenge = 4,
    kVenue = 7,
    kArea = 8,
};

enum Refusal
{
    kNoSuchRival = 1,
    kNoChallenges = 2,
};

constexpr uint8_t kBlueKeep = 98;
constexpr uint8_t kRedKeep = 99;
constexpr uint8_t kKeepLevel = 1;
constexpr size_t kNameSize = 44;
constexpr size_t kEntrySize = 8;
constexpr int kMaxHeroes = 5;
constexpr int kHeroExpForWin = 200;
constexpr uint8_t kStarsForWin = 3;

class ArenaFights : public Feature
{
public:
    void install() override
    {
        BattleRequests* requests = server().feature<BattleRequests>();
        requests->onKind(kChallenge, std::bind_front(&ArenaFights::challenge, this));
        requests->onKind(kVenue, [this](const MessageReader& request) {
            m_venueId = request.i32(24);
            m_holder = holderOf(m_venueId);
            begin(kVenue, m_holder);
        });
        requests->onKind(kArea, [this](const MessageReader&) { begin(kArea, Rival::guardian()); });
        for (const Kind kind : {kChallenge, kVenue, kArea})
            requests->onFinish(kind, std::bind_front(&ArenaFights::finish, this));
        server().onRequest(MsgId::ArenaLineUp, std::bind_front(&ArenaFights::start, this));
    }

private:
    // The venue's holder defends it as the dialog named him, with his power, and with the squad of the arena's player
    // nearest him in power.
    Rival holderOf(int venueId) const
    {
        const WorldMap::Holding* holding = server().feature<WorldMap>()->holdingOf(venueId);
        if (!holding)
            return Rival::all().back();
        const auto distance = [holding](const Rival& rival) { return std::abs(rival.battlePower - holding->power); };
        Rival holder = *std::ranges::min_element(Rival::all(), {}, distance);
        holder.id = holding->ownerId;
        holder.name = holding->owner;
        holder.battlePower = holding->power;
        return holder;
    }

    void challenge(const MessageReader& request)
    {
        BattleRequests* requests = server().feature<BattleRequests>();
        const Rival* rival = Rival::find(request.i64(16));
        if (!rival)
            return requests->refuse(request, kNoSuchRival);
        if (!server().feature<Arena>()->useChallenge())
            return requests->refuse(request, kNoChallenges);
        begin(kChallenge, *rival);
    }

    void begin(Kind kind, const Rival& rival)
    {
        m_rival = &rival;
        m_kind = kind;
        server().feature<BattleRequests>()->accept(kind);
        server().push(sides());
        server().push(heroList(MsgId::DefenderHeroes, rival.squad()));
    }

    // The heroes start where they stood in the last fight.
    MessageWriter sides()
    {
        MessageWriter message(MsgId::ArenaPlayerInfo, 64 + m_lineUp.size() * kEntrySize);
        message.text(4, kNameSize, m_rival->name);
        message.i32(48, server().balance(Balance::BattlePower)).i32(52, m_rival->battlePower);
        message.u8(56, kBlueKeep).u8(57, kRedKeep).u8(58, kKeepLevel).u8(59, kKeepLevel);
        for (size_t i = 0; i < m_lineUp.size(); ++i)
            message.u8(64 + i * kEntrySize, m_lineUp[i].heroId).i32(68 + i * kEntrySize, m_lineUp[i].positionCode);
        return message.u8(60, static_cast<uint8_t>(m_lineUp.size()));
    }

    // The battle data is complete with the attacker's heroes; the client starts the fight with each of the two.
    void start(const MessageReader& request)
    {
        if (!m_rival)
            return;
        m_lineUp.clear();
        const int count = std::min<int>(request.u8(16), kMaxHeroes);
        for (const MessageReader& entry : request.records(/*first*/ 20, kEntrySize, count))
        {
            if (const Hero* hero = server().feature<Heroes>()->find(entry.u8(0)))
                m_lineUp.push_back(toArenaHero(*hero, entry.i32(4)));
        }
        server().push(heroList(MsgId::AttackerHeroes, m_lineUp));
        server().push(MessageWriter(MsgId::BattleDataReady, 20).i32(16, m_kind));
    }

    void finish(const MessageReader& request)
    {
        const Rival* rival = std::exchange(m_rival, nullptr);
        if (!rival)
            return;
        const int kind = request.i32(8);
        const bool won = request.u8(28) != 0;
        const ArenaScore score = kind == kChallenge ? server().feature<Arena>()->settle(*rival, won) : ArenaScore{};
        if (won && kind == kArea)
            server().feature<City>()->unlockNextArea();
        if (kind == kChallenge)
            server().feature<Quests>()->advance(quest_type::kArenaBouts);

        // A venue won pays what its dialog promised, and is the account's from now on.
        const WorldMap::Prize prize =
            won && kind == kVenue ? server().feature<WorldMap>()->prizeOf(m_venueId) : WorldMap::Prize{};
        if (won && kind == kVenue)
        {
            server().feature<City>()->gather(Balance::Gold, prize.gold);
            server().feature<City>()->gather(Balance::Elixir, prize.elixir);
            server().earn(Balance::MapTokens, prize.mapTokens);
            server().feature<WorldMap>()->win(m_venueId);
        }

        // The result screen reads the heroes' new experience as it opens.
        const int heroExp = !won ? 0 : kind == kVenue ? prize.heroExp : kHeroExpForWin;
        Heroes* heroes = server().feature<Heroes>();
        for (const MSG_BATTLE_HERO_INFO& fighter : m_lineUp)
            heroes->gainExperience(*heroes->find(fighter.heroId), heroExp);

        MessageWriter result(MsgId::BattleResult, 112);
        result.i32(4, kind).u8(8, won ? kStarsForWin : 0).i32(28, heroExp).i16(32, score.honour).i16(108, score.tokens);
        result.i32(12, prize.gold).i32(16, prize.elixir).i16(40, static_cast<int16_t>(prize.mapTokens));
        server().push(result.i16(34, score.cups).i16(36, score.streakCups).i16(38, score.earlierStreak));
    }

    const Rival* m_rival = nullptr; // Null between fights.
    Kind m_kind = kChallenge;
    int m_venueId = 0; // Of a fight for a venue.
    Rival m_holder;    // Who defends it.
    std::vector<MSG_BATTLE_HERO_INFO> m_lineUp;
};

const Feature::Registration<ArenaFights> registration("arena-fights");
} // namespace
} // namespace standin
