#include "standin/features/mail/RaidsOnCity.h"
#include "Engine/base/Clock.h"
#include "data/hero/HeroConfigManager.h"
#include "data/text/TextConfigManager.h"
#include "support/BareClientTest.h"

using namespace testing;

namespace
{
constexpr std::time_t kHour = 3600;
constexpr size_t kReportSize = 136;

class RaidsOnCityTest : public BareClientTest
{
protected:
    void SetUp() override
    {
        start();
        logIn();
    }

    // The times of the battle reports, in their order.
    std::vector<std::time_t> reportTimes()
    {
        std::vector<std::time_t> times;
        const std::vector<int> ids = exchange(MessageWriter(MsgId::GetBattleMails, 16));
        for (size_t index = 0; index < ids.size(); ++index)
        {
            const MessageReader list(std::string_view(frames()[index]));
            for (const MessageReader& report : list.records(16, kReportSize, list.i32(8)))
                times.push_back(report.i64(32));
        }
        return times;
    }
};

// The game is away for three hours; the first raid fell due after one, while the shield bought before leaving held
// for two.
TEST_F(RaidsOnCityTest, NoRaidFallsInsideAShield)
{
    const std::time_t shieldEnd = engine::Clock::wallSeconds() + 2 * kHour;
    standIn->server().account().shieldEnd = shieldEnd;
    const size_t reportsBefore = reportTimes().size();

    clock.frame(std::chrono::hours(3));
    EXPECT_THAT(receive(), Contains(2833));
    const std::vector<std::time_t> times = reportTimes();
    ASSERT_EQ(times.size(), reportsBefore + 1);
    EXPECT_GE(times.back(), shieldEnd);
}

// The raid that came before the first login is dated hours back for the veteran, and for a new player, whose town was
// founded at that login, only just before it.
TEST_F(RaidsOnCityTest, TheRaidBeforeTheFirstLoginIsNoOlderThanTheTown)
{
    for (const standin::Scenario scenario : {standin::Scenario::Veteran, standin::Scenario::New})
    {
        start(scenario);
        logIn();
        const std::vector<std::time_t> times = reportTimes();
        ASSERT_EQ(times.size(), 1u);
        const std::time_t age = engine::Clock::wallSeconds() - times.front();
        if (scenario == standin::Scenario::Veteran)
            EXPECT_EQ(age, 5 * kHour + 12 * 60);
        else
            EXPECT_LE(age, 5 * 60);
    }
}

TEST_F(RaidsOnCityTest, NoRaiderBearsAHerosName)
{
    std::set<std::string> heroNames;
    for (const auto& [id, hero] : HeroConfigManager::singleton()->getAllHeroInfo())
        heroNames.insert(TextConfigManager::singleton()->getConfig(hero.nameId)->m_sText.c_str());
    ASSERT_THAT(heroNames, Contains("Brannoc"));

    std::vector<standin::RaidOnCity> raiders = {standin::RaidOnCity::past()};
    for (int round = 0; round < 10; ++round)
        raiders.push_back(standin::RaidOnCity::numbered(round));
    for (const standin::RaidOnCity& raid : raiders)
        EXPECT_THAT(heroNames, Not(Contains(raid.raider)));
}
} // namespace
