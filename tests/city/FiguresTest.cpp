/*
 * Runs the city's walking figures against a controlled clock: plain walkers, builders, villagers
 * and heroes. Figures are spawned into the city's manager, given a target or a task, and then
 * moved by frame, a single step of the given length, or by run, which lets a longer time pass. The
 * expectations concern where they stand, whether they arrived and whether they are still there.
 */
#include "city/figures/CCityNPCBuilder.h"
#include "city/figures/CCityNPCManager.h"
#include "city/figures/CCityNPCSoldier.h"
#include "city/figures/CCityNPCVillager.h"
#include "data/hero/HeroConfigManager.h"
#include "support/CityTest.h"

#include <cmath>

using namespace std::chrono_literals;
using namespace testing;

namespace
{
class Walker : public CCityNPC
{
public:
    // Speed is in cells per millisecond: 0.004 covers 2 cells in 500 ms.
    Walker(CCityBuildManager* city, float speed) : CCityNPC(city) { m_speed = speed; }
    void onTargetArrived() override { ++arrivals; }

    int arrivals = 0;
};

struct Figures : CityTest
{
    template <class Figure, class... Arguments>
    static Figure& spawn(Arguments... arguments)
    {
        // The manager owns the figure; the reference is valid only as long as the figure stays in
        // it.
        return *city().getNPCManager()->spawn<Figure>(&city(), arguments...);
    }
};

TEST_F(Figures, APlaceFollowsFromTheClock)
{
    Walker& walker = spawn<Walker>(0.004f);
    walker.setPos(20, 20);
    walker.changeTargetTo(24, 20);
    frame(500ms);
    EXPECT_NEAR(walker.getPos().x, 22, 0.02);
    EXPECT_NEAR(walker.getPos().y, 20, 0.02);

    frame(500ms);
    EXPECT_EQ(walker.getPos(), (RCalc_Vector{24, 20}));
    run(200ms);
    EXPECT_EQ(walker.arrivals, 1);
    EXPECT_FALSE(walker.isActive());
}

TEST_F(Figures, ALateTickLosesNoTimeAtCorners)
{
    addBuilding({.type = 2, .cell = {22, 18}});
    Walker& steady = spawn<Walker>(0.004f);
    Walker& late = spawn<Walker>(0.004f);
    for (Walker* walker : {&steady, &late})
    {
        walker->setPos(20, 21);
        walker->changeTargetTo(32, 21);
    }
    // The late walker gets no ticks for 2400 ms and then a single one of 100 ms. It must walk the
    // whole time at once, around the building's corners, and end where the steady one stands.
    late.setActive(false);
    run(2400ms);
    late.setActive(true);
    frame(100ms);
    EXPECT_GT(late.getPos().x, 27);
    EXPECT_EQ(late.getPos(), steady.getPos());
}

TEST_F(Figures, AFigureWithoutSpeedStillEndsItsRoute)
{
    // A walk of no speed would take forever, so the route has to end at once instead.
    Walker& walker = spawn<Walker>(0.0f);
    walker.changeTargetTo(24, 20);
    run(100ms);
    EXPECT_EQ(walker.arrivals, 1);
}

TEST_F(Figures, ABuilderChangesSpotsBesideItsSiteAndThenGoesHome)
{
    const CCityController& site = addBuilding({.type = 2, .cell = {40, 40}});
    CCityNPCBuilder& builder = city().addBuilder();
    // Kept now, because the builder is removed once he is home and the reference must not be used
    // after that.
    const int id = builder.getID();
    builder.goWorkFor(site.getIndexID());
    run(10s);

    std::set<std::pair<float, float>> spots;
    for (int second = 0; second < 20; ++second)
    {
        frame(1s);
        // Both coordinates stay within one ring around the site, and more than two different spots
        // show that he moves about.
        EXPECT_THAT((std::array{builder.getPos().x, builder.getPos().y}), Each(AllOf(Ge(39), Le(44))));
        spots.emplace(builder.getPos().x, builder.getPos().y);
    }
    EXPECT_GT(spots.size(), 2u);

    builder.goHome();
    EXPECT_FALSE(builder.isWorking());
    run(15s);
    EXPECT_EQ(city().getNPCManager()->GetNPC(id), nullptr);
}

TEST_F(Figures, ABuilderFindsASpotBesideABuildingWithoutWalls)
{
    // Without walls there is no side to stand at, but he still has to find a spot and keep
    // working.
    const CCityController& trap = addBuilding({.type = 40});
    CCityNPCBuilder& builder = city().addBuilder();
    builder.setPos(20, 20);
    builder.goWorkFor(trap.getIndexID());
    run(10s);
    EXPECT_TRUE(builder.isWorking());
}

TEST_F(Figures, AVillagerGoesHomeAfterItsVisits)
{
    addBuilding({.type = 2, .cell = {50, 50}});
    addBuilding({.type = 10, .cell = {50, 62}});
    CCityNPCVillager& villager = spawn<CCityNPCVillager>(kTownHallIndex);
    EXPECT_FALSE(villager.getModel()->isVisible());
    villager.setPos(64, 59);
    villager.setOff();
    run(9s);
    EXPECT_TRUE(villager.getModel()->isVisible());

    for (int second = 0; second < 120 && !villager.isIdle(); ++second)
    {
        // A heartbeat each second keeps the server from falling silent during the two minutes that
        // the visits may take.
        m_server->deliver(serverFrame(/*heartbeat*/ 1004, 16));
        frame(1s);
    }
    EXPECT_TRUE(villager.isIdle());
    EXPECT_NEAR(std::hypot(villager.getPos().x - 64, villager.getPos().y - 61), 0, 1);
    EXPECT_FALSE(villager.getModel()->isVisible());
}

TEST_F(Figures, AHeroWalksAtTheSpeedOfItsOwnIdAndStar)
{
    struct Hero : CCityNPCHero
    {
        using CCityNPCHero::CCityNPCHero;
        float speed() const { return m_speed; }
    };
    // Of the sample tables: at star 2, speed row 1 gives 32 and row 2 gives 36.
    HeroConfig record = *HeroConfigManager::singleton()->GetConfig(2);
    // The record's speed type points to row 1, while the hero's id is 2. The expected 36 shows
    // that the id selects the row.
    record.spdType = 1;
    Hero& hero = spawn<Hero>();
    hero.init(&record, /*quality*/ 1, /*star*/ 2, eSceneType::Home);
    EXPECT_FLOAT_EQ(hero.speed(), 36 / 10000.f);
}
} // namespace
