/*
 * Pins down whom a ground unit or an arena unit goes for, by which route, and which cells a
 * straight skill or a line covers. The fixture puts an attacking host at {20, 40} into a fresh
 * world, and the tests place enemies and walls around it. A choice object keeps its candidates,
 * locked target and last route between calls, so its getters answer for the latest call and the
 * order of calls within a test matters.
 */
#include "Puppet.h"

#include "battle/targeting/CArenaChoice.h"
#include "battle/targeting/CGroundForceAttackerChoiceStrategy.h"

#include <gtest/gtest.h>

namespace
{

using enum TOY_CLASS_TYPE;

class BattleTargeting : public testing::Test
{
protected:
    Puppet& enemy(const CellPos& cell, TOY_CLASS_TYPE kind = Soldier)
    {
        return addPuppet(m_world, CAMP_TYPE::Defender, kind, cell);
    }

    void buildWall(int x, int fromY, int toY)
    {
        // One wall for every second row; the tests below rely on this leaving no gap that an
        // attacker could route through.
        for (int y = fromY; y < toY; y += 2)
            m_world.addBuilding(fixture::kWall, {x, y});
    }

    CellPath path() const
    {
        CellPath cells;
        m_choice.getPathToMyTarget(cells);
        return cells;
    }

    BattleWorld m_world;
    // Declared after the world because its initializer already adds the unit there. The world owns
    // the puppet; this is only a reference.
    Puppet& m_host = addPuppet(m_world, CAMP_TYPE::Attacker, Soldier, {20, 40});
    CGroundForceAttackerChoiceStrategy m_choice;
};

TEST_F(BattleTargeting, TakesTheNearestUnlessAPreferredClassLives)
{
    // The trap at distance 1 and the wall at distance 2 are nearer, but neither counts without a
    // preference. Of the two soldiers at distance 5 the one added first stays.
    enemy({21, 40}, Trap);
    const Puppet& wall = enemy({22, 40}, Wall);
    const Puppet& first = enemy({25, 40});
    enemy({15, 40});
    Puppet& tower = enemy({50, 40}, Tower);

    EXPECT_EQ(m_choice.chooseNextTarget(&m_host), &first);
    EXPECT_EQ(m_choice.getSecond(), &tower) << "one candidate for each distance";

    m_host.preferred = Wall;
    EXPECT_EQ(m_choice.chooseNextTarget(&m_host), &wall);
    m_host.preferred = Tower;
    EXPECT_EQ(m_choice.chooseNextTarget(&m_host), &tower);
    // With no living tower left the preference has no effect, and the nearest soldier wins again.
    tower.killSelf();
    EXPECT_EQ(m_choice.chooseNextTarget(&m_host), &first);
}

TEST_F(BattleTargeting, OfTheThreeNearestTakesTheCheapestRoute)
{
    // The candidates lie at distances 7, 8 and 10. The farthest wins because it alone has no wall
    // in the way.
    buildWall(24, 0, kGridSize);
    const Puppet& nearest = enemy({27, 40});
    enemy({28, 40});
    const Puppet& inTheOpen = enemy({10, 40});
    EXPECT_EQ(m_choice.chooseNextTarget(&m_host), &inTheOpen);
    EXPECT_EQ(m_choice.getSecond(), &nearest);

    // At distance 9 this pushes the open target from third to fourth place. The locked target is
    // checked, since the returned one may be the wall in front of it.
    enemy({29, 40});
    m_choice.chooseNextTarget(&m_host);
    EXPECT_EQ(m_choice.getLockTarget(), &nearest) << "the fourth is not looked at";
}

TEST_F(BattleTargeting, OnlyAttackersTurnOnTheWallInTheirWay)
{
    buildWall(24, 0, kGridSize);
    Puppet& behindWall = enemy({30, 40});

    EXPECT_TRUE(m_choice.chooseNextTarget(&m_host)->isWall());
    // The route of a choice ends on the wall's own column, whereas that of getPathTo stops one
    // cell short, at 23. The unit behind the wall stays the locked target in both cases.
    EXPECT_EQ(path().back().x, 24);
    EXPECT_TRUE(m_choice.getPathTo(&behindWall)->isWall());
    EXPECT_EQ(path().back().x, 23);
    EXPECT_EQ(m_choice.getLockTarget(), &behindWall);

    // The same wall seen from the defender's side: the route leads through to the host's own cell
    // and no wall is returned.
    EXPECT_EQ(m_choice.chooseNextTarget(&behindWall), &m_host);
    EXPECT_EQ(m_choice.getPathTo(&m_host), &m_host);
    EXPECT_EQ(path().back(), m_host.getPos());
}

TEST_F(BattleTargeting, AnEntombedUnitDoesNotGetTheLastRouteCalculated)
{
    Puppet& target = enemy({30, 40});
    m_choice.chooseNextTarget(&m_host);
    // Blocks the host's own cell and its eight neighbours, after a route to the target has already
    // been found. The new request must replace that route with the host's cell, given twice.
    for (int x = 19; x <= 21; ++x)
    {
        for (int y = 39; y <= 41; ++y)
            m_world.map().setMask({x, y}, CMapManager::kBlockedWeight);
    }
    m_choice.getPathTo(&target);
    EXPECT_EQ(path(), (CellPath{{20, 40}, {20, 40}}));
}

TEST_F(BattleTargeting, TheArenaLooksAheadOnTheLaneAndAtMeleeUnitsFirst)
{
    // The host advances towards larger x. The unit at 19 is already behind it and the one at {21,
    // 41} is on another road, so both are passed over to the end, even in favour of the distant
    // base.
    const CToy* const base = m_world.addBuilding(fixture::kDefenderBase, {68, 39});
    Puppet& passed = enemy({19, 40});
    Puppet& archer = enemy({22, 40});
    Puppet& swordsman = enemy({26, 40});
    enemy({21, 41}).setArenaRoads(2);
    // A range of 3 makes this a ranged unit, so the swordsman with the default range of 1 goes
    // first although he is four cells farther away.
    archer.range = 3;
    for (Puppet* const unit : {&m_host, &passed, &archer, &swordsman})
        unit->setArenaRoads(1);

    CArenaChoice choice;
    EXPECT_EQ(choice.chooseNextTarget(&m_host), &swordsman);
    swordsman.killSelf();
    EXPECT_EQ(choice.chooseNextTarget(&m_host), &archer);
    archer.killSelf();
    EXPECT_EQ(choice.chooseNextTarget(&m_host), base);
}

TEST_F(BattleTargeting, TheBandOfAStraightSkill)
{
    // The direction snaps to an axis or a diagonal: an offset of (10, -1) counts as straight
    // right, (10, 9) as diagonal. The origin comes first, and the comparison covers the order of
    // the cells too.
    const std::pair<CellPos, CellPath> cases[] = {
        {{20, 9}, {{10, 10}, {11, 9}, {12, 9}, {11, 10}, {12, 10}, {11, 11}, {12, 11}}},
        {{0, 10}, {{10, 10}, {9, 9}, {8, 9}, {9, 10}, {8, 10}, {9, 11}, {8, 11}}},
        {{10, 0}, {{10, 10}, {9, 9}, {10, 9}, {11, 9}, {9, 8}, {10, 8}, {11, 8}}},
        {{20, 19}, {{10, 10}, {10, 11}, {11, 12}, {11, 10}, {12, 11}, {11, 11}, {12, 12}}},
        {{0, 20}, {{10, 10}, {10, 11}, {9, 12}, {9, 10}, {8, 11}, {9, 11}, {8, 12}}},
    };
    for (const auto& [towards, expected] : cases)
    {
        CellPath band;
        m_world.toys().getTargetStraight({10, 10}, towards, /*width*/ 3, /*length*/ 2, band);
        EXPECT_EQ(band, expected) << towards.x << ", " << towards.y;
    }
}

TEST_F(BattleTargeting, ADiagonalBandNarrowsByOneCellForEachCellOffItsMiddle)
{
    // At length 2 and width 5 the band fills the whole square from {10, 10} to {12, 12}. Width 3
    // loses the corners {10, 12} and {12, 10}, and width 1 keeps just the middle line.
    const struct
    {
        CellPos towards;
        int width;
        CellPath band;
    } cases[] = {
        {{0, 0}, 3, {{10, 10}, {10, 9}, {9, 8}, {9, 10}, {8, 9}, {9, 9}, {8, 8}}},
        {{20, 0}, 3, {{10, 10}, {10, 9}, {11, 8}, {11, 10}, {12, 9}, {11, 9}, {12, 8}}},
        {{20, 20}, 5, {{10, 10}, {10, 11}, {11, 12}, {11, 10}, {12, 11}, {10, 12}, {12, 10}, {11, 11}, {12, 12}}},
        {{20, 20}, 1, {{10, 10}, {11, 11}, {12, 12}}},
    };
    for (const auto& [towards, width, expected] : cases)
    {
        CellPath band;
        m_world.toys().getTargetStraight({10, 10}, towards, width, /*length*/ 2, band);
        EXPECT_EQ(band, expected) << towards.x << ", " << towards.y << " width " << width;
    }
}

TEST_F(BattleTargeting, ThePointsOfALine)
{
    // Spacing is not the step itself: 9 moves 12 cells at a time here, and 1 moves two cells on
    // both axes. Four points are asked for, but the line stops early once a point is off the grid
    // or when both ends coincide.
    const struct
    {
        const char* name;
        CellPos towards;
        int spacing;
        std::vector<CellPos> points;
    } cases[] = {
        {"ends on the first cell off the grid", {4, 40}, 9, {{20, 40}, {8, 40}, {-4, 40}}},
        {"diagonal", {24, 36}, 1, {{20, 40}, {22, 38}, {24, 36}, {26, 34}}},
        {"no spacing", {30, 40}, 0, {{20, 40}, {20, 40}, {20, 40}, {20, 40}}},
        {"no distance", {20, 40}, 2, {{20, 40}}},
    };
    for (const auto& expected : cases)
    {
        std::vector<CellPos> points;
        m_world.toys().getLinePoints(&m_host, &enemy(expected.towards), /*count*/ 4, expected.spacing, points);
        EXPECT_EQ(points, expected.points) << expected.name;
    }
}

} // namespace
