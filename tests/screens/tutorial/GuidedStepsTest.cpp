#include "screens/arena/CArenaMainUI.h"
#include "screens/tutorial/CTutorialManager.h"
#include "screens/tutorial/ITutorialFunction.h"
#include "screens/tutorial/TutorialRegistry.h"
#include "screens/tutorial/guides/GuideHelpers.h"
#include "screens/tutorial/guides/TutFunc_DoFirstRaid.h"
#include "support/CityTest.h"
#include "support/UITest.h"

#include <tinyxml.h>

using namespace testing;
using namespace std::chrono_literals;

namespace
{
// A state child that only notes that it ran: its tag and its "say".
class Note : public ITutorialFunction
{
public:
    void execute(TiXmlElement* step) override
    {
        const char* say = step->Attribute("say");
        notes.push_back(say ? say : step->Value());
    }

    static inline std::vector<std::string> notes;
};

// Runs the tutorial whose only step is this one.
void runStep(const std::string& step)
{
    registerTutorialFunction<Note>("Note");
    Note::notes.clear();
    const std::string script = "<tutorials><Tutorial id=\"7\" cond=\"true\">" + step + "</Tutorial></tutorials>";
    CTutorialManager::singleton()->loadScriptText(script.c_str());
    CTutorialManager::singleton()->RunStep(7);
}

class GuidedStepsTest : public CityTest
{
protected:
    // Whether the tutorial has been reported finished since the last look.
    bool reported()
    {
        const std::vector<std::string> requests = m_server->takeRequests();
        return std::ranges::any_of(requests, [](const std::string& request) { return request.starts_with("1110:"); });
    }
};

constexpr const char* kFirstRaid = R"(
    <Step func="DoFirstRaid" cell="2,0" heros="2">
        <TouchSkill func="Note" say="skill"/><TouchBuild func="Note" say="build"/><TouchHero func="Note" say="hero"/>
        <TouchArea func="Note" say="area"/><AtAllReleased func="Note" say="all"/><End func="Note" say="end"/>
    </Step>)";
} // namespace

// The HUD has no card selected here: the lesson asks for the spell, then for a spot, and counts the releases down.
TEST_F(GuidedStepsTest, TheFirstRaidFollowsTheCastAndCountsTheReleases)
{
    runStep(kFirstRaid);
    auto* raid = dynamic_cast<TutFunc_DoFirstRaid*>(TutorialFunctionRegistry::find("DoFirstRaid"));
    ASSERT_NE(raid, nullptr);
    EXPECT_THAT(Note::notes, ElementsAre("skill"));

    // A release before the cast still counts; the cast is seen on the next frame.
    raid->onBattle(eBATTLE_EVENT::HeroQueued, nullptr);
    raid->onUpdateStrategy(eSTRATEGY_EVENT::Cast, 0);
    EXPECT_THAT(Note::notes, ElementsAre("skill"));
    frame();
    EXPECT_THAT(Note::notes, ElementsAre("skill", "area"));

    raid->onBattle(eBATTLE_EVENT::HeroQueued, nullptr);
    EXPECT_EQ(raid->state(), "AtAllReleased");
    raid->onBattle(eBATTLE_EVENT::HeroQueued, nullptr);
    raid->run();
    EXPECT_THAT(Note::notes, ElementsAre("skill", "area", "all"));
    EXPECT_FALSE(reported());

    // Leaving the battle ends the lesson once "End" has run.
    raid->onGameStateChange();
    EXPECT_THAT(Note::notes, ElementsAre("skill", "area", "all", "end"));
    CTutorialManager::singleton()->Next();
    frame();
    frame();
    EXPECT_TRUE(reported());
}

TEST_F(GuidedStepsTest, AFirstRaidWithoutTwoNumbersInItsCellDoesNothing)
{
    for (const char* cell : {"2", "2,0,1"})
    {
        runStep(std::string("<Step func=\"DoFirstRaid\" cell=\"") + cell +
                "\" heros=\"1\"><TouchSkill func=\"Note\"/></Step>");
        frame();
        EXPECT_THAT(Note::notes, IsEmpty()) << cell;
    }
}

TEST_F(GuidedStepsTest, ACountThatIsNoNumberReadsAsNoneAndNotAsTheLastRunsCount)
{
    runStep(kFirstRaid);
    auto* raid = dynamic_cast<TutFunc_DoFirstRaid*>(TutorialFunctionRegistry::find("DoFirstRaid"));
    ASSERT_NE(raid, nullptr);
    ASSERT_EQ(raid->heroesLeft(), 2);
    runStep(R"(<Step func="DoFirstRaid" cell="2,0" heros="two"><TouchSkill func="Note"/></Step>)");
    EXPECT_EQ(raid->heroesLeft(), 0);
}

TEST(GuideAttributes, ANumberIsReadAWordReadsAsNoughtAndAMissingOneLeavesTheValue)
{
    TiXmlElement step("Step");
    step.SetAttribute("count", "12");
    step.SetAttribute("x", "-3");
    step.SetAttribute("word", "left");
    const std::tuple<const char*, bool, int> cases[] = {
        {"count", true, 12}, {"x", true, -3}, {"word", true, 0}, {"missing", false, 99}};
    for (const auto& [name, present, expected] : cases)
    {
        int value = 99;
        EXPECT_EQ(tutorial_guide::readInt(&step, name, value), present) << name;
        EXPECT_EQ(value, expected) << name;
    }
}

// The occupation asks for the home scene ten frames late; by then the player may have opened the dialog.
TEST_F(GuidedStepsTest, ALateHomeStateIsDroppedOnceTheOccupationHasMovedOn)
{
    runStep(R"(<Step func="DoAreaOccupy" area_id="9">
                   <AtMain func="Note" say="main"/><AtOccupy func="Note" say="occupy"/></Step>)");
    frame();
    PlainDialog occupation("ui/unlock_home.ccbi");
    occupation.showUI(true);
    frame(500ms);
    for (int i = 0; i < 12; ++i)
        frame();
    EXPECT_THAT(Note::notes, ElementsAre("occupy"));

    // Closed again, the home state does come.
    occupation.closeUI(true);
    for (int i = 0; i < 12; ++i)
        frame();
    EXPECT_THAT(Note::notes, ElementsAre("occupy", "main"));
}

TEST_F(GuidedStepsTest, TheArenaLessonFollowsTheOpponentsButtons)
{
    runStep(R"(<Step func="DoArenaBattle">
                   <AtMain func="Note" say="main"/><AtBuildMenu func="Note" say="menu"/>
                   <AtArenaUI func="Note" say="opponents"/><AtArenaSelected func="Note" say="fight"/></Step>)");
    EXPECT_THAT(Note::notes, ElementsAre("main"));
    const CCityController& arena = addBuilding({.type = 4, .cell = {30, 30}});
    city().setSelectedBuild(arena.getIndexID());
    EXPECT_THAT(Note::notes, ElementsAre("main", "menu"));

    CArenaMainUI::singleton()->showUI(true);
    m_server->deliver(serverFrame(2701, 328).u8(4, 1).u8(5, 3).i32(52, 100).i32(56, 502).i64(64, 1));
    frame(500ms);
    EXPECT_THAT(Note::notes, ElementsAre("main", "menu", "opponents"));

    // The dialog selects the opponent before the tutorial hears the tap.
    tap("arena_match", "m_pBtnHeroCell_1");
    EXPECT_THAT(Note::notes, ElementsAre("main", "menu", "opponents", "fight"));
}

// A reload cuts the lesson short in its first state; started again, that state's children run again.
TEST_F(GuidedStepsTest, TheFirstRaidStartsAfreshAfterAReload)
{
    runStep(kFirstRaid);
    auto* raid = dynamic_cast<TutFunc_DoFirstRaid*>(TutorialFunctionRegistry::find("DoFirstRaid"));
    ASSERT_NE(raid, nullptr);
    raid->OnGameReloaded();
    frame();
    ASSERT_THAT(Note::notes, ElementsAre("skill"));

    CTutorialManager::singleton()->RunStep(7);
    EXPECT_THAT(Note::notes, ElementsAre("skill", "skill"));
}
