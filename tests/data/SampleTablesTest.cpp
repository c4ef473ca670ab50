/*
 * Checks the sample tables as a whole: that they load without complaint, that the ids, texts and
 * pictures they name exist, and that buildings, heroes and troops have all that the game looks up
 * for them. The fixture points the engine at the sample content, and the managers then load from
 * there. Two tests walk the raw rows of every table source and match attributes by name; the
 * others ask the loaded managers. A new table or attribute is covered by the walk once its manager
 * is listed or its name is added here.
 */
#include "Engine/base/MissingContent.h"
#include "data/TableReader.h"
#include "data/battle/CAttrRestrictionConfig.h"
#include "data/battle/CBattleAIConfig.h"
#include "data/battle/CBuffConfig.h"
#include "data/battle/CPassivityConfig.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/battle/EffectConfigManager.h"
#include "data/city/BuildConfigManager.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/HeroExConfigMgr.h"
#include "data/hero/SoldierConfigManager.h"
#include "data/items/ItemConfigMgr.h"
#include "data/items/ShopConfigManager.h"
#include "data/settings/ServiceConfig.h"
#include "data/text/TextConfigManager.h"
#include "data/world/PveLevelConfigMgr.h"
#include "support/AllTables.h"
#include "support/Paths.h"
#include "support/TableTest.h"

using namespace testing;

namespace
{
// Attributes of the sample tables that hold ids of another table.
struct Reference
{
    // These names are matched on every row of every table, so a name must mean the same kind of id
    // wherever it occurs.
    std::vector<const char*> attributes;
    std::function<bool(int)> exists;
};

// Turns a manager's look-up method into a test for whether an id has a row. Where the method has
// overloads, the caller names both template arguments to pick the one that takes a single id.
template <class Table, class Record>
std::function<bool(int)> rowOf(const Record* (Table::*find)(int) const)
{
    // The manager is fetched when an id is tested, not when the list of references is built.
    return [find](int id) { return (Table::singleton()->*find)(id) != nullptr; };
}

// Visits the row itself before its children, at every depth, so attributes on the root element are
// checked too.
void forEachRow(const TableRow& row, const std::function<void(const TableRow&)>& visit)
{
    visit(row);
    for (const TableRow& child : row.children())
        forEachRow(child, visit);
}

// Opens every source of every table manager and passes each row on together with its root, because
// some paths start with attributes of the root. Both arrive by reference, so a visitor must not
// keep them after its call.
void forEachSampleRow(const std::function<void(const TableRow& root, const TableRow& row)>& visit)
{
    for (const TableManager& manager : allTableManagers())
    {
        for (const TableSource& source : manager.sources)
        {
            SCOPED_TRACE(source.path);
            const TableFile file(source.path.c_str());
            // A failed assertion leaves this function, so the sources after an unreadable one are
            // not visited. The test has failed by then.
            ASSERT_TRUE(file.root());
            forEachRow(file.root(), [&](const TableRow& row) { visit(file.root(), row); });
        }
    }
}

void expectFile(const std::string& path)
{
    EXPECT_TRUE(engine::Files::exists(path)) << path;
}

class SampleTablesTest : public TableTest
{
protected:
    SampleTablesTest()
    {
        // Runs after the constructor of the base class, so these folders replace any that it set.
        engine::Files::setContentRoots({sampleContentFolder()});
        // A path such as ui/a.png is found below resource/, while one that already begins with
        // resource/ is found through the empty entry.
        engine::Files::setSearchPaths({"resource/", ""});
    }
};
} // namespace

TEST_F(SampleTablesTest, AllLoadWithoutComplaint)
{
    // Every manager loads before anything is checked, so one run gathers the complaints of all
    // tables.
    for (const TableManager& manager : allTableManagers())
        manager.loadAfresh();
    EXPECT_THAT(m_boxes, IsEmpty());
    EXPECT_THAT(engine::MissingContent::take(), IsEmpty());
    EXPECT_EQ(ServiceConfig::singleton()->getStartupError(), "");
}

TEST_F(SampleTablesTest, TheIdsThatTheyNameInOneAnotherExist)
{
    // Pairs attribute names with the table that must hold the ids they name. An attribute missing
    // from this list is not checked.
    const Reference references[] = {
        {{"Projectile", "Effect", "effect", "EffectId", "HitEffect", "GroundEffect", "DeadEffect", "DieEffect",
          "AttackEffect", "PlaceEffect", "UpEffect", "UpEffect2"},
         rowOf(&EffectConfigManager::getEffectConfig)},
        {{"BufferType", "BuffId", "buff_id", "AttackBuff"}, rowOf(&CBuffConfig::getBuffConfig)},
        {{"AutoSkill", "Strategy"}, rowOf(&CSkillConfingMgr::getSkillConfig)},
        {{"Talent", "Passivity", "SkillID"}, rowOf(&CPassivityConfig::getPassivityInfo)},
        {{"BaseSoldier", "SoldierID"}, rowOf<SoldierConfigManager, SoldierConfig>(&SoldierConfigManager::GetConfig)},
        {{"HeroId", "Hero"}, rowOf<HeroConfigManager, HeroConfig>(&HeroConfigManager::GetConfig)},
        {{"HeroChip", "ProItem", "Upgrade_Item", "Chip", "ItemID"}, rowOf(&ItemConfigMgr::getItemConfig)},
        {{"BuildId", "BuildingID", "BuildCanbuy", "PitID", "Upgrade", "UpgradeBuildLv", "Upgrade_Condition",
          "Building_Evolution", "Number_Of_Buildings", "BuildingsNumberShow"},
         rowOf<BuildConfigManager, BuildConfig>(&BuildConfigManager::getConfig)},
        {{"PVE", "PostID"}, rowOf(&PveLevelConfigMgr::getSubLevelConfig)},
    };
    forEachSampleRow([&](const TableRow&, const TableRow& row) {
        for (const auto& [attributes, exists] : references)
        {
            for (const char* attribute : attributes)
            {
                // An attribute may hold several entries, and the first number of each is the id:
                // an entry 30,5 asks for 30. Zero and negative numbers, such as the PitID -1 for
                // every trap, name no row and pass.
                for (const std::vector<int>& entry : row.entriesOfAtLeast(attribute, 1))
                    EXPECT_TRUE(entry[0] <= 0 || exists(entry[0])) << attribute << " names " << entry[0];
            }
        }
    });
}

TEST_F(SampleTablesTest, TheirTextsAndPicturesExist)
{
    forEachSampleRow([](const TableRow& root, const TableRow& row) {
        for (const char* attribute : {"NameId", "NameID", "TextId", "TextID", "DepictID", "Tid", "TID", "tid",
                                      "NameTid", "InfoTid", "TextTid", "GiftTid", "Name", "Description", "SceneNameID"})
        {
            // An attribute without text passes; any other text must be a key of the text table.
            const std::string id = row.text(attribute);
            EXPECT_TRUE(id.empty() || TextConfigManager::singleton()->tryGetConfig(id)) << id;
        }
        for (const char* attribute :
             {"Icon", "IconFile", "IconFile_R", "IconFile_S", "IconAddress", "Img1", "FrameIcon"})
        {
            // The path is put together from the root's ImagePath and Icon and the row's own value:
            // with ImagePath i/ and IconFile r.png the file is i/r.png. Values that do not end in
            // .png are not checked as pictures.
            if (row.text(attribute).ends_with(".png"))
                expectFile(root.text("ImagePath") + root.text("Icon") + row.text(attribute));
        }
    });
}

TEST_F(SampleTablesTest, EveryBuildingCanBeShownBoughtAndFought)
{
    const BuildConfigManager& buildings = *BuildConfigManager::singleton();
    for (const auto& [id, building] : buildings.getAllConfig())
    {
        SCOPED_TRACE(building.nameId);
        // Every building needs a level 1; at throws without it, which fails the test.
        const BuildConfigLV& first = building.levels.at(1);
        expectFile(first.modelFile);
        EXPECT_EQ(building.width % 2, 0);
        // A building whose first level has both a range and an attack needs a battle AI. If either
        // is 0 it needs none.
        EXPECT_TRUE(first.defenseRange == 0 || first.defenseAttack == 0 ||
                    CBattleAIConfig::singleton()->getConfig(id, E_TOY_TYPE::Building));
    }

    const BuildConfig& townHall = *buildings.getConfig(1);
    // The town hall, building 1, lists at its highest level which buildings may be owned. Each of
    // them must be sold in the shop under an item id equal to its building id.
    for (const auto& [id, allowed] : townHall.levels.at(townHall.maxLevel).numberOfBuildings)
    {
        EXPECT_EQ(ShopConfigManager::singleton()->getShopIDByBuildID(id), id);
        // A first level that takes time to build also needs a level 0 row; one that is finished at
        // once can do without.
        EXPECT_TRUE(buildings.getConfig(id, 1)->upgradeTime == 0 || buildings.getConfig(id, 0)) << id;
    }
}

TEST_F(SampleTablesTest, EveryHeroAndItsTroopCanFight)
{
    const HeroExConfigMgr& growth = *HeroExConfigMgr::singleton();
    for (const auto& [id, hero] : HeroConfigManager::singleton()->getAllHeroInfo())
    {
        SCOPED_TRACE(hero.nameId);
        expectFile(hero.modelFile);
        // Each hero has a speed row of its own, under its own id.
        EXPECT_EQ(hero.spdType, id);
        EXPECT_EQ(hero.expType, hero.lvType);
        EXPECT_TRUE(growth.getRageRule(hero.rageType));
        // The pair of attack and defence types needs a factor above 0.
        EXPECT_GT(CAttrRestrictionConfig::singleton()->getRestricition(hero.atkType, hero.defType), 0);
        for (const auto& [star, values] : hero.qualities.at(1).stars)
        {
            // May be null, which the next check reports; the test after it therefore asks again
            // before it reads the row.
            const HeroStarLV* up = growth.getHeroStarLV(hero.lvType, star);
            EXPECT_TRUE(growth.getMoveSpeed(hero.spdType, star) > 0 && up);
            // The game counts no stars of the world map: a star that asked for some could never be raised.
            if (up && growth.getHeroStarLV(hero.lvType, star + 1))
            {
                EXPECT_EQ(up->dungeonStar, 0) << "star " << star;
            }
        }

        const CBattleAiData* ai = CBattleAIConfig::singleton()->getConfig(id, E_TOY_TYPE::Hero);
        ASSERT_TRUE(ai);
        // The AI holds one behaviour for each level of the hero's automatic skill, so a longer or
        // shorter list fails.
        EXPECT_EQ(std::ssize(ai->skillBehaviors), CSkillConfingMgr::singleton()->getSkillMaxLv(hero.autoSkill));
        // Each troop needs an AI and a level 1 whose model file exists.
        for (const int soldierId : hero.soldierIds)
        {
            ASSERT_TRUE(CBattleAIConfig::singleton()->getConfig(soldierId, E_TOY_TYPE::Soldier));
            expectFile(SoldierConfigManager::singleton()->GetConfig(soldierId, 1)->modelFile);
        }
    }
}
