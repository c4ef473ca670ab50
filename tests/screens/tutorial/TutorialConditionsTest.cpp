#include "screens/tutorial/TutorialConditions.h"
#include "city/CityTypes.h"
#include "core/CEventCenter.h"
#include "data/hero/HeroConfigManager.h"
#include "screens/tutorial/TutorialTestSupport.h"
#include "support/CityTest.h"

using namespace testing;

namespace
{
class TutorialConditionsTest : public CityTest
{
protected:
    // Ids from 101: the sample script's tutorials are finished.
    void offer(const std::string& tutorials)
    {
        loadTutorials(tutorials);
        CTutorialManager::singleton()->CheckAndLaunch();
    }

    void heroAtLevel(int id, int level)
    {
        const int soldierId = HeroConfigManager::singleton()->GetConfig(id)->baseSoldier.first;
        MessageWriter message = serverFrame(2601, 96);
        message.u8(8, id).u8(11, 1).u8(12, level).u8(13, soldierId).u8(14, 100).u8(17, 1);
        m_server->deliver(message.u8(48, soldierId).u8(49, 1).u8(50, 5));
    }
};

// The first tower type counts the towers that were advanced from it; the trigger waits for the next building.
TEST_F(TutorialConditionsTest, HasBuildWaitsForABuildingOfItsType)
{
    offer(R"(<T id="101" cond="HasBuild" bid="31"><Step func="Wait" say="tower"/></T>)");
    addBuilding({.type = 10});
    frame();
    EXPECT_THAT(NoteStep::notes, IsEmpty());
    addBuilding({.type = 33, .cell = {30, 30}});
    frame();
    EXPECT_THAT(NoteStep::notes, ElementsAre("tower"));
}

// Only the first failed level is listened for: a hero that reaches the second starts nothing by itself.
TEST_F(TutorialConditionsTest, HeroLevelKeepsTheLevelOfItsFirstFailure)
{
    offer(R"(<T id="101" cond="HeroLevel" lv="5"><Step func="Wait" say="five"/></T>
             <T id="102" cond="HeroLevel" lv="3"><Step func="Wait" say="three"/></T>)");
    heroAtLevel(1, 3);
    frame();
    frame();
    EXPECT_THAT(NoteStep::notes, IsEmpty());
    heroAtLevel(1, 5);
    frame();
    frame();
    EXPECT_THAT(NoteStep::notes, ElementsAre("five"));
}

// Counts the checks that reach it, and never holds.
class CountedCondition : public ITutorialCondition
{
public:
    bool check(TiXmlElement* /*tutorial*/) override { return ++checks, false; }
    static inline int checks = 0;
};

// The changes that come before a check runs make one check, which sees them all: each posted its own, so that a
// message that changed a thousand heroes made a thousand checks of every tutorial.
TEST_F(TutorialConditionsTest, ABurstOfChangesMakesOneCheck)
{
    registerTutorialCondition<CountedCondition>("Counted");
    offer(R"(<T id="101" cond="OpenArea" area_id="99"><Step func="Wait" say="area"/></T>
             <T id="102" cond="Counted"><Step func="Wait" say="never"/></T>)");
    CountedCondition::checks = 0;
    for (int change = 0; change < 1000; ++change)
        CEventCenter::Dispatch(city_event::kAreaPlaceUpdated);
    frame();
    frame();
    EXPECT_EQ(CountedCondition::checks, 1);
    // A change after that check asks for another.
    CEventCenter::Dispatch(city_event::kAreaPlaceUpdated);
    frame();
    EXPECT_EQ(CountedCondition::checks, 2);
    EXPECT_THAT(NoteStep::notes, IsEmpty());
}

TEST_F(TutorialConditionsTest, DefeatHoldsOnceAfterALostBattleAndTheWayHome)
{
    auto& defeat = dynamic_cast<TutCond_Defeat&>(*TutorialConditionRegistry::find("Defeat"));
    EXPECT_FALSE(defeat.check(nullptr));
    // Another dialog, or the way home without a lost battle, changes nothing.
    defeat.onUIShowed("shop_main");
    FrameManager::singleton()->onGameStateChange();
    EXPECT_FALSE(defeat.check(nullptr));

    defeat.onUIShowed("count");
    FrameManager::singleton()->onGameStateChange();
    EXPECT_TRUE(defeat.isDefeated());
    EXPECT_TRUE(defeat.check(nullptr));
    EXPECT_FALSE(defeat.check(nullptr));
}

TEST_F(TutorialConditionsTest, AMissingAttributeFailsWithoutATrigger)
{
    offer(R"(<T id="101" cond="HasBuild"><Step func="Wait" say="a"/></T>
             <T id="102" cond="OpenArea"><Step func="Wait" say="b"/></T>
             <T id="103" cond="HeroLevel"><Step func="Wait" say="c"/></T>
             <T id="104" cond="SoldierLevel"><Step func="Wait" say="d"/></T>
             <T id="105" cond="TutorialDone"><Step func="Wait" say="e"/></T>)");
    addBuilding({.type = 33});
    heroAtLevel(1, 9);
    frame();
    frame();
    EXPECT_THAT(NoteStep::notes, IsEmpty());
}
} // namespace
