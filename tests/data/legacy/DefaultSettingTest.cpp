/*
 * Checks that the attributes of the setting file land in the fields of DefaultSetting, whichever
 * child element carries them. The children are read in order into one object, so a later value
 * replaces an earlier one, but a value of the wrong form leaves the earlier one in place. The
 * return value of loadDefaultValueConfig tells whether the file could be read, not whether its
 * values were well formed.
 */
#include "data/legacy/DefaultSetting.h"
#include "support/TableTest.h"

using namespace testing;

using DefaultSettingTest = TableTest;

TEST_F(DefaultSettingTest, EveryAttributeFillsItsField)
{
    give("setting", R"(<root>
        <a Strategy_Free="1" Talent_Free="2" Strategy_Cost="3,4" Talent_Cost="5,6" ForceMax="7" AttackUseForce="8"
           DeadUseForce="9" HeroUpAddForce="10" NormalReplySec="11" NormalReplyForce="12" ReplyForceGem="13"
           GemReplyForce="14" RenovateGem="15" BDFreezeMaxTime="16" BDReseteTime="17" BDUnfreezeCost="18"
           BDBusinessTime="19" BDBusinessPercent="20" BDBusinessLvWeight="21" BDBusinessBuildWeight="22"
           BDBusinessRewardGem="-23"/>
        <b ForceMax="70"/></root>)");
    const DefaultSetting& s = *DefaultSetting::singleton();
    EXPECT_EQ(DefaultSetting::singleton(), &s);
    // Apart from the overridden ForceMax, the numbers run from 1 to 23 in the order of the fields,
    // so two swapped fields would show. ForceMax is 70 from the second element, and the minus of
    // the last value has to survive.
    EXPECT_THAT((std::vector<int>{s.strategyFree,       s.talentFree,
                                  s.strategyCost[0],    s.strategyCost[1],
                                  s.talentCost[0],      s.talentCost[1],
                                  s.forceMax,           s.attackUseForce,
                                  s.deadUseForce,       s.heroUpAddForce,
                                  s.normalReplySec,     s.normalReplyForce,
                                  s.replyForceGem,      s.gemReplyForce,
                                  s.renovateGem,        s.bdFreezeMaxTime,
                                  s.bdResetTime,        s.bdUnfreezeCost,
                                  s.bdBusinessTime,     s.bdBusinessPercent,
                                  s.bdBusinessLvWeight, s.bdBusinessBuildWeight,
                                  s.bdBusinessRewardGem}),
                ElementsAre(1, 2, 3, 4, 5, 6, 70, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, -23));
    EXPECT_THAT(m_boxes, IsEmpty());
}

TEST_F(DefaultSettingTest, CostsNeedExactlyTwoNumbers)
{
    struct Case
    {
        const char* cost;
        int first, second;
    };
    // Element a always sets 1,2 first, so an outcome of 1,2 means that the text in b was refused
    // as a whole: "x,20" does not even replace the second number.
    const Case cases[] = {{"10,20", 10, 20}, {"10,20,30", 1, 2}, {"10", 1, 2}, {"x,20", 1, 2}, {"", 1, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cost);
        give("setting", std::string(R"(<r><a Strategy_Cost="1,2" ForceMax="5"/><b Strategy_Cost=")") + c.cost +
                            R"(" ForceMax="many"/></r>)");
        DefaultSetting s;
        EXPECT_TRUE(s.loadDefaultValueConfig());
        EXPECT_EQ(s.strategyCost[0], c.first);
        EXPECT_EQ(s.strategyCost[1], c.second);
        // The tables of the world managers differ here: there, an unreadable number overwrites
        // with 0.
        EXPECT_EQ(s.forceMax, 5); // not a number: ignored
    }
}

TEST_F(DefaultSettingTest, EmptyOrMissingFilesLeaveZeros)
{
    give("setting", "<root/>");
    DefaultSetting empty;
    // A root without children is a file that was read, so loading succeeds and the fields stay 0.
    EXPECT_TRUE(empty.loadDefaultValueConfig());
    EXPECT_EQ(empty.forceMax, 0);

    // Deleting the file that was just given turns the second half into the case of a missing file.
    // The path is joined without a separator, as the folder's path already ends in one.
    std::remove((m_folder.path() + "resource/xml/setting.xml").c_str());
    // Boxes from the first load must not satisfy the check at the end.
    m_boxes.clear();
    DefaultSetting missing;
    EXPECT_FALSE(missing.loadDefaultValueConfig());
    EXPECT_EQ(missing.strategyFree, 0);
    EXPECT_THAT(m_boxes, Contains("setting: cannot read xml: resource/xml/setting.xml"));
}
