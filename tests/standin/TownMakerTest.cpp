#include "Engine/io/Files.h"
#include "data/city/BuildingTypeIds.h"
#include "data/world/PveLevelConfigMgr.h"
#include "standin/features/city/Town.h"
#include "standin/features/city/TownPlan.h"
#include "support/Paths.h"
#include "support/ScratchContent.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace
{
using standin::Building;
using standin::Town;

class TownMakerTest : public testing::Test
{
protected:
    void SetUp() override { engine::Files::setContentRoots({sampleContentFolder()}); }

    // No two overlap, and all stand on the map.
    static void expectSound(const Town& town)
    {
        const std::vector<Building>& buildings = town.buildings;
        for (size_t i = 0; i < buildings.size(); ++i)
        {
            const Rangle a = buildings[i].area();
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= kGridSize && a.y + a.h <= kGridSize) << i;
            for (size_t j = i + 1; j < buildings.size(); ++j)
            {
                const Rangle b = buildings[j].area();
                EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
                    << buildings[i].type << " and " << buildings[j].type;
            }
        }
        const auto count = [&](int type) { return std::ranges::count(buildings, type, &Building::type); };
        EXPECT_EQ(count(building_type::kTownHall), 1);
        EXPECT_EQ(count(building_type::kHeroCamp), std::ssize(town.heroes));
    }

    static void expectAllDiffer(const std::vector<std::vector<std::pair<int, CellPos>>>& layouts)
    {
        for (size_t i = 0; i < layouts.size(); ++i)
        {
            for (size_t j = i + 1; j < layouts.size(); ++j)
                EXPECT_FALSE(layouts[i] == layouts[j]) << i << " and " << j;
        }
    }

    static std::vector<std::pair<int, CellPos>> layoutOf(const Town& town)
    {
        std::vector<std::pair<int, CellPos>> layout;
        for (const Building& building : town.buildings)
            layout.emplace_back(building.type, building.cell);
        return layout;
    }
};

TEST_F(TownMakerTest, EachPlayerHasATownOfHisOwnThatNeverChanges)
{
    std::vector<std::vector<std::pair<int, CellPos>>> layouts;
    for (int64_t id = 200003; id < 200011; ++id)
    {
        const Town town = Town::generated(id);
        expectSound(town);
        EXPECT_FALSE(town.heroes.empty());
        EXPECT_EQ(layoutOf(Town::generated(id)), layoutOf(town));
        layouts.push_back(layoutOf(town));
    }
    expectAllDiffer(layouts);
}

// A town is drawn a few heroes of the table; a table that holds fewer of them gives what it has, and the town is made.
TEST_F(TownMakerTest, AHeroTableOfOneHeroGivesTownsThatOneHero)
{
    const ScratchContent content;
    content.write("resource/xml/hero.xml",
                  R"(<Heroes ImagePath="ui/icon/"><Hero ID="3" ModelFile="h.ccbi"/></Heroes>)");
    for (int64_t id = 200003; id < 200011; ++id)
    {
        const Town town = Town::generated(id);
        ASSERT_EQ(town.heroes.size(), 1u) << id;
        EXPECT_EQ(town.heroes[0].heroId, 3);
        expectSound(town);
    }
}

TEST_F(TownMakerTest, EachStageHasALandOfItsOwn)
{
    const PveLevelConfigMgr* levels = PveLevelConfigMgr::singleton();
    std::vector<std::vector<std::pair<int, CellPos>>> layouts;
    for (const int stageId : {101, 102, 103, 201, 202, 203})
    {
        const SubLevelConfig* stage = levels->getSubLevelConfig(stageId);
        ASSERT_NE(stage, nullptr) << stageId;
        const Town land = Town::wilds(*stage);
        expectSound(land);
        layouts.push_back(layoutOf(land));
    }
    expectAllDiffer(layouts);
}

// The first raid's croft is a town of its own, not the new player's city, and its hall stands where the new player's
// does: the lesson casts its spell on that cell.
TEST_F(TownMakerTest, TheCroftIsNotTheNewPlayersCity)
{
    const Town croft = Town::croft();
    expectSound(croft);
    Town own = croft;
    own.buildings = standin::kNewPlayerPlan.layOut();
    EXPECT_NE(layoutOf(croft), layoutOf(own));
    const auto hallOf = [](const Town& town) {
        return std::ranges::find(town.buildings, building_type::kTownHall, &Building::type)->cell;
    };
    EXPECT_EQ(hallOf(croft), hallOf(own));
}

// The first raid from the city is on Tilda's farm, with the croft's buildings but not the croft's town, on which the
// lesson's raid at the Toll Bridge was fought.
TEST_F(TownMakerTest, TildasFarmIsNotTheLessonsCroft)
{
    const Town farm = Town::ofPlayer(Town::croft().ownerId);
    expectSound(farm);
    EXPECT_EQ(farm.ownerName, "Tilda");
    EXPECT_NE(layoutOf(farm), layoutOf(Town::croft()));
    const auto types = [](const Town& town) {
        std::multiset<int> kinds;
        for (const Building& building : town.buildings)
            kinds.insert(building.type);
        return kinds;
    };
    EXPECT_EQ(types(farm), types(Town::croft()));
}
} // namespace
