// The monster invasion: the player's level and challenges, one challenge restored at a time, and the rankings of the
// challengers and of each level.
#include "Engine/base/Clock.h"
#include "data/world/InvadeConfigMgr.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"

#include <array>

namespace standin
{
namespace
{
constexpr int kMaxChallenges = 6;
// Shorter than the table's cool-down, so that a visit sees one come back.
constexpr int64_t kRestoreSeconds = 10;
constexpr size_t kRankItemSize = 48;
constexpr std::array kChallengers = {"Grimsby", "Yarrow", "Odette", "Brannock", "Sefa", "Tolliver", "Marisol"};

class Invasion : public Feature
{
public:
    void install() override
    {
        server().onRequest(MsgId::GetInvasion, [this](const MessageReader&) { pushState(); });
        server().onRequest(MsgId::GetInvasionRanking, [this](const MessageReader&) { pushChallengers(); });
        server().onRequest(MsgId::GetInvasionLevelRanking,
                           [this](const MessageReader& msg) { pushLevelRanking(msg.i32(8)); });
        server().onRequest(MsgId::GetRestoredChallenge, [this](const MessageReader&) { restore(); });
        // The battle of a challenge is not played here.
        server().onRequest(MsgId::StartInvasionChallenge, [](const MessageReader&) {});
    }

    void loadScenario(Scenario scenario) override
    {
        m_level = scenario == Scenario::Veteran ? 203 : 101;
        m_challenges = 3;
        m_restoreAt = 0;
    }

    void keep(Archive& archive) override { archive("level", m_level)("challenges", m_challenges); }

private:
    int64_t secondsToRestore()
    {
        if (m_challenges >= kMaxChallenges)
            return 0;
        const int64_t now = engine::Clock::wallSeconds();
        if (m_restoreAt <= 0)
            m_restoreAt = now + kRestoreSeconds;
        return std::max<int64_t>(m_restoreAt - now, 0);
    }

    void pushState()
    {
        server().push(
            MessageWriter(MsgId::Invasion, 24).i32(4, m_level).i32(8, m_challenges).i64(16, secondsToRestore()));
    }

    void restore()
    {
        if (m_challenges < kMaxChallenges && secondsToRestore() == 0)
        {
            ++m_challenges;
            m_restoreAt = 0;
        }
        server().push(MessageWriter(MsgId::RestoredChallenge, 12)
                          .i32(4, m_challenges)
                          .i32(8, static_cast<int>(secondsToRestore())));
    }

    // The others have gone further than the player, the best first.
    void pushChallengers()
    {
        std::vector<int> levels;
        for (const auto& [id, level] : InvadeConfigMgr::singleton()->getAllInvadeConfig())
            levels.push_back(id);
        const size_t count = levels.empty() ? 0 : kChallengers.size();
        MessageWriter ranking(MsgId::InvasionRanking, 16 + kRankItemSize * count);
        ranking.i32(4, static_cast<int>(count));
        for (size_t place = 0; place < count; ++place)
        {
            const size_t at = 16 + kRankItemSize * place;
            const size_t reached = levels.size() - 1 - std::min(place / 2, levels.size() - 1);
            ranking.i32(at + 8, levels[reached]).text(at + 12, 36, kChallengers[place]);
        }
        server().push(ranking);
    }

    // The fastest five, each a few seconds behind the one before; the later levels take longer.
    void pushLevelRanking(int levelId)
    {
        constexpr int kShown = 5;
        MessageWriter ranking(MsgId::InvasionLevelRanking, 24 + kRankItemSize * kShown);
        ranking.i32(4, kShown);
        for (int place = 0; place < kShown; ++place)
        {
            const size_t at = 24 + kRankItemSize * place;
            const int ms = (levelId % 100) * 20'000 + (levelId / 100) * 45'000 + place * 3'250 + 417;
            ranking.i32(at + 8, ms).text(at + 12, 36, kChallengers[(place + levelId) % kChallengers.size()]);
        }
        server().push(ranking);
    }

    int m_level = 101;
    int m_challenges = 3;
    // Of engine::Clock::wallSeconds, when the next challenge comes back; 0 until one is counted.
    int64_t m_restoreAt = 0;
};

const Feature::Registration<Invasion> registration("invasion");
} // namespace
} // namespace standin
