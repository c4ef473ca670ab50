#include "support/BareClientTest.h"

using namespace testing;

namespace
{
// The veteran's hero 1 leads with tactic 201 and has talent 1; hero 5 is at quality 0, which takes 10 of shard 105
// and 2000 gold to leave. One free roll of each kind is left.
class HeroRollsTest : public BareClientTest
{
protected:
    void SetUp() override
    {
        start();
        logIn();
    }

    std::vector<int> ask(MsgId id, int heroId) { return exchange(MessageWriter(id, 12).i32(8, heroId)); }

    // Of the attribute message: the quality byte, and the lead and talent skills, each as it is and as offered.
    MessageReader hero() { return last(2602); }
};
} // namespace

TEST_F(HeroRollsTest, AQualityRiseTakesTheShardsAndTheGoldBeforeTheHerosNews)
{
    EXPECT_THAT(ask(MsgId::UpgradeHeroQuality, 5), IsEmpty());
    order({"item", "105", "12"});
    receive();
    EXPECT_THAT(ask(MsgId::UpgradeHeroQuality, 5), ElementsAre(2402, 1006, 2602, /*battle power*/ 1006));
    EXPECT_EQ(last(2402).i32(4), 2);
    EXPECT_EQ(hero().u8(6), 1);
    // Quality 1 takes 20 shards.
    EXPECT_THAT(ask(MsgId::UpgradeHeroQuality, 5), IsEmpty());
}

TEST_F(HeroRollsTest, RollsAreFreeFirstThenPaidAndTheOfferIsKeptOnlyWhenAsked)
{
    EXPECT_THAT(ask(MsgId::ResetLeadSkill, 1), ElementsAre(2606, 2602));
    EXPECT_EQ(last(2606).u8(4), 0);
    EXPECT_EQ(last(2606).u8(5), 1);
    EXPECT_EQ(hero().u16(12), 201);
    EXPECT_EQ(hero().u16(14), 202);

    EXPECT_THAT(ask(MsgId::ResetLeadSkill, 1), ElementsAre(1006, 2606, 2602));
    EXPECT_EQ(hero().u16(14), 203);
    order({"set", "gems", "49"});
    receive();
    EXPECT_THAT(ask(MsgId::ResetLeadSkill, 1), IsEmpty());

    EXPECT_THAT(ask(MsgId::LearnLeadSkill, 1), ElementsAre(2606, 2602));
    EXPECT_EQ(hero().u16(12), 203);
    EXPECT_EQ(hero().u16(14), 0);
    // Nothing offered: the player is told to roll first, and the hero stays as it is.
    EXPECT_THAT(ask(MsgId::LearnLeadSkill, 1), ElementsAre(1028));
    EXPECT_EQ(last(1028).i32(4), 40);
    EXPECT_EQ(hero().u16(12), 203);

    EXPECT_THAT(ask(MsgId::ResetTalent, 1), ElementsAre(2606, 2602));
    EXPECT_EQ(last(2606).u8(5), 0);
    EXPECT_EQ(hero().u16(16), 1);
    EXPECT_EQ(hero().u16(18), 2);
}
