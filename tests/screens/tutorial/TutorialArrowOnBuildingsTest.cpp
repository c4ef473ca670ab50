#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"
#include "scene/models/CBuildModel.h"
#include "screens/tutorial/TutorialArrow.h"
#include "screens/tutorial/TutorialTestSupport.h"
#include "support/CityTest.h"

using namespace testing;

namespace
{
class TutorialArrowOnBuildingsTest : public CityTest
{
};

// A positive index names the first building of that building id, in index order; zero or less names the building of
// that index, negated. None found: the arrow leaves the screen and the tutorial waits.
TEST_F(TutorialArrowOnBuildingsTest, ABuildingIsFoundByItsIdOrByMinusItsIndex)
{
    const int first = addBuilding({.type = 10, .cell = {20, 20}}).getIndexID();
    const int second = addBuilding({.type = 10, .cell = {30, 30}}).getIndexID();
    ASSERT_LT(first, second);
    loadTutorials(R"(<T id="1" cond="TutorialDone" tutorial_id="99">
        <Step func="ShowArrow" ui="scene" node="build" index="10" ccbi="ui/tutorial_arrow.ccbi"/>
        <Step func="ShowArrow" ui="scene" node="build" index="-)" +
                  std::to_string(second) + R"("/>
        <Step func="ShowArrow" ui="scene" node="build" index="-99"/><Step func="Note" say="after"/></T>)");
    CTutorialManager::singleton()->RunStep(1);
    NormalMap* map = SceneManager::GetInstance()->GetSpecifyMap(city().getSceneType());
    engine::Node* info = map->GetContainer(eMapContentLevel::Info);
    const auto centreOf = [info](int index) {
        engine::Node* hit = city().getBuilding(index)->getModel()->tryGetNode("hit");
        return info->convertToNodeSpace(hit->convertToWorldSpace(hit->getContentSize().centre()));
    };
    EXPECT_EQ(TutorialArrow::node()->getParent(), info);
    EXPECT_EQ(TutorialArrow::node()->getPosition(), centreOf(first));
    frame();
    EXPECT_EQ(TutorialArrow::node()->getParent(), info);
    EXPECT_EQ(TutorialArrow::node()->getPosition(), centreOf(second));
    frame();
    EXPECT_EQ(TutorialArrow::node()->getParent(), nullptr);
    frame();
    EXPECT_THAT(NoteStep::notes, IsEmpty());
}
} // namespace
