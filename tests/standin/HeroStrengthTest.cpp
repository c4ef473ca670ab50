#include "data/city/BuildingTypeIds.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/HeroExConfigMgr.h"
#include "data/hero/SoldierConfigManager.h"
#include "data/world/SharkConfig.h"
#include "player/heroes/ClientHeroInfo.h"
#include "player/heroes/MsgHeroData.h"
#include "standin/features/city/City.h"
#include "support/BareClientTest.h"

using namespace testing;

namespace
{
constexpr int kBattlePower = 4;
constexpr size_t kHeroRecordSize = 88;

// The heroes' strength as the client reckons each hero of the stand-in's messages.
class HeroStrengthTest : public BareClientTest
{
protected:
    void SetUp() override
    {
        start();
        logIn();
        // Read once from the login's answer; afterwards only send changes it, from PlayerValue
        // messages.
        told = last(507).i32(76);
        exchange(MessageWriter(MsgId::LoadFinished, 8));
        for (size_t index = 0; index < frames().size(); ++index)
        {
            const MessageReader list{std::string_view(frames()[index])};
            if (list.id() != MsgId::HeroList)
                continue;
            // Byte 6 counts the records of this frame alone, so a list spread over several frames
            // is gathered whole.
            for (const MessageReader& record : list.records(24, kHeroRecordSize, list.u8(6)))
            {
                const MsgHeroData hero = MsgHeroData::read(record);
                heroes[hero.heroId] = hero;
            }
        }
    }

    // Follows the heroes' news and the battle power told.
    std::vector<int> send(const MessageWriter& request)
    {
        const std::vector<int> ids = exchange(request);
        for (const std::string& frame : frames())
        {
            const MessageReader message{std::string_view(frame)};
            if (message.id() == MsgId::HeroAttributes)
                heroes[message.u8(4)].readAttributes(message.part(4), message.part(12));
            if (message.id() == MsgId::HeroSoldier)
            {
                for (MsgHeroData::Soldier& soldier : heroes[message.u8(4)].soldiers)
                {
                    // The whole Soldier is replaced, so a member not named here goes back to its
                    // default.
                    if (soldier.id == message.u8(5))
                        soldier = {.id = soldier.id, .level = message.u8(6), .count = message.u8(7)};
                }
            }
            if (message.id() == MsgId::PlayerValue && message.i32(4) == kBattlePower)
                told = message.i32(8);
        }
        return ids;
    }

    // Pass only ids that the hero list brought: indexing the map with another would add an empty
    // hero, which clientsSum would then count.
    unsigned capacityOf(uint8_t id)
    {
        ClientHeroInfo hero;
        EXPECT_TRUE(hero.initializeAsPreview(heroes[id], /*withSoldiers*/ true)) << int{id};
        return hero.getLvBaseFightingCapacity();
    }

    // As the peerage's page says: the heroes and their troops.
    unsigned clientsSum()
    {
        unsigned sum = 0;
        // Indexing the map inside its own loop is sound because the key exists and nothing is
        // inserted.
        for (const auto& [id, data] : heroes)
            sum += capacityOf(id);
        return sum;
    }

    std::map<uint8_t, MsgHeroData> heroes;
    int told = 0;
};
} // namespace

TEST_F(HeroStrengthTest, SumsTheHeroesAndTheirTroopsAndFollowsThem)
{
    ASSERT_EQ(heroes.size(), 6u);
    EXPECT_EQ(told, static_cast<int>(clientsSum()));

    // A hero's levels raise it at once.
    order({"item", "2", "5"});
    send(MessageWriter(MsgId{1003}));
    const uint8_t levelBefore = heroes[6].level;
    const int powerBefore = told;
    send(MessageWriter(MsgId::FeedHeroExperience, 24).i32(8, 6).u8(12, 1).i32(16, 2).i32(20, 5));
    ASSERT_GT(heroes[6].level, levelBefore);
    EXPECT_GT(told, powerBefore);
    EXPECT_EQ(told, static_cast<int>(clientsSum()));

    // So does a better troop.
    order({"set", "gems", "50000"});
    const int beforeUpgrade = told;
    // Stops at the first upgrade that moves the power, so the test need not know which hero's
    // troop can be raised.
    for (uint8_t id = 1; id <= 6 && told == beforeUpgrade; ++id)
        send(MessageWriter(MsgId::UpgradeSoldier, 20).i32(8, id).i32(12, heroes[id].activeSoldierId).i32(16, 50000));
    EXPECT_GT(told, beforeUpgrade);
    EXPECT_EQ(told, static_cast<int>(clientsSum()));

    // Buildings are no heroes.
    const int heroesPower = told;
    const int hall = standIn->server().feature<standin::City>()->indexesOf(building_type::kTownHall).front();
    send(MessageWriter(MsgId::Build, 24).i32(12, hall).i32(20, 1));
    // Without a finished building the unchanged power below would prove nothing.
    ASSERT_THAT(send(MessageWriter(MsgId::SpeedUpBuild, 12).i32(8, hall)),
                Contains(static_cast<int>(MsgId::BuildFinished)));
    EXPECT_EQ(told, heroesPower);
}

// The hero selection tells how long the heroes will be away; they rest as long as it said.
TEST_F(HeroStrengthTest, AnExtortionLastsAsLongAsTheSelectionSays)
{
    constexpr int kVenue = 102;
    const std::vector<uint8_t> sent = {1, 4, 6};
    // Each hero's percentage becomes a fraction and they add up: three heroes of 25 each give
    // 0.75, so a venue time of 3600 shows as 900. The final cast drops any fraction, so other
    // types or another order of operations could shift the expected number by one.
    float shortening = 0;
    for (const uint8_t id : sent)
        shortening +=
            static_cast<float>(SharkConfig::singleton()->getTimeShorten(static_cast<int>(capacityOf(id)))) / 100;
    const auto full = static_cast<float>(SharkConfig::singleton()->getMajorPVE(kVenue)->time);
    const auto shown = static_cast<int>(full - full * shortening);
    ASSERT_LT(shown, static_cast<int>(full));

    ASSERT_THAT(send(MessageWriter(MsgId::SendExtortHeroes, 24).i32(8, kVenue).i32(12, 1).i32(16, 4).i32(20, 6)),
                Contains(static_cast<int>(MsgId::ExtortCoolDowns)));
    const MessageReader rests = last(static_cast<int>(MsgId::ExtortCoolDowns));
    std::map<int, int> resting;
    for (const MessageReader& rest : rests.records(8, 8, rests.i32(4)))
        resting[rest.i32(0)] = rest.i32(4);
    EXPECT_THAT(resting, ElementsAre(Pair(1, shown), Pair(4, shown), Pair(6, shown)));
}

// The upgrade's dialog shows the troop's size and what the next level adds; paying for it brings those soldiers.
TEST_F(HeroStrengthTest, ATroopUpgradeBringsTheSoldiersThatItsDialogPromised)
{
    order({"set", "gems", "50000"});
    const SoldierConfigManager& soldiers = *SoldierConfigManager::singleton();
    int upgraded = 0;
    for (auto& [id, hero] : heroes)
    {
        // Returns a copy, so the troop taken before the upgrade keeps its old level and count
        // while send rewrites the hero's soldiers.
        const auto troopOf = [&hero = hero] {
            return *std::ranges::find(hero.soldiers, hero.activeSoldierId, &MsgHeroData::Soldier::id);
        };
        const MsgHeroData::Soldier before = troopOf();
        const SoldierConfigLV* now = soldiers.GetConfig(hero.activeSoldierId, before.level);
        const SoldierConfigLV* next = soldiers.GetConfig(hero.activeSoldierId, before.level + 1);
        if (!now || !next || next->num <= now->num)
            continue;
        const int bonus = HeroExConfigMgr::singleton()->getHeroMaxSoldier(
            HeroConfigManager::singleton()->GetConfig(id)->expType, hero.level, hero.activeSoldierId);
        // With 20 soldiers at this level, 25 at the next and a bonus of 5, a full troop has 25 and
        // must end at 30, which is full again; a troop of 18 must end at 23.
        const bool wasFull = before.count == now->num + bonus;

        send(MessageWriter(MsgId::UpgradeSoldier, 20).i32(8, id).i32(12, hero.activeSoldierId).i32(16, 50000));
        if (troopOf().level == before.level)
            continue;
        ++upgraded;
        EXPECT_EQ(troopOf().count, before.count + next->num - now->num) << int{id};
        EXPECT_TRUE(!wasFull || troopOf().count == next->num + bonus) << "a full troop stays full: " << int{id};
    }
    // The loop passes over heroes whose troop cannot grow or did not rise, so this makes sure that
    // at least one was checked.
    EXPECT_GT(upgraded, 0);
}
