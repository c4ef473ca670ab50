// The test bed of the scene nodes on map 2: its nodes, the walking directions and the flyer's round.

#include "legacy/TestScene.h"
#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"
#include "support/UITest.h"

#include <set>

namespace
{
using testing::ElementsAre;

// The content files are written in the constructor because the scene is built from them once a
// test asks for it. The tests then watch nodes come and go through the children of the map's model
// layer.
class TestBed : public UITest
{
protected:
    TestBed()
    {
        m_content.write("resource/xml/map/map_list.xml",
                        R"(<Maps><Map Id="2" Type="1" FileName="resource/xml/map/home.xml"/></Maps>)");
        // Pieces, figures, a dish, a flyer and an explosion, all of six frames.
        std::string list = R"(<Nodes NodeScaleBase="1">)";
        for (const auto& [id, type] : {std::pair(1000, 1),
                                       {1001, 1},
                                       {1002, 1},
                                       {1003, 0},
                                       {1004, 0},
                                       {1005, 4},
                                       {1008, 0},
                                       {1009, 0},
                                       {1010, 0}})
        {
            list += R"(<Node Id=")" + std::to_string(id) + R"("><Level Id="1" FileName="piece" Type=")" +
                    std::to_string(type) + R"("/></Node>)";
        }
        m_content.write("resource/xml/node/NodeList.xml", list + "</Nodes>");
        // Each id above names this one file, so the nodes differ in id and type alone.
        m_content.write("resource/xml/node/piece", R"(<n><states><s Id="0" FrameCount="6" Delay="100"
            FileName="piece%d"/></states><base width="2" height="2"/></n>)");
    }

    static const engine::Node::Children& modelsOf(TestScene* scene)
    {
        return scene->GetMapLayer()->GetContainer(eMapContentLevel::Model)->getChildren();
    }

    // The one node on the map that was not among those before.
    static INode* newcomer(TestScene* scene, const std::set<engine::Node*>& before)
    {
        // The set holds bare addresses and keeps no node alive. The first node not in it is
        // returned, so the answer is clear only while at most one node has been added. Null means
        // that nothing was added or that the new node is no INode.
        for (engine::Node* node : modelsOf(scene))
        {
            if (!before.contains(node))
                return dynamic_cast<INode*>(node);
        }
        return nullptr;
    }

    static std::set<engine::Node*> nodesOf(TestScene* scene)
    {
        std::set<engine::Node*> nodes;
        for (engine::Node* node : modelsOf(scene))
            nodes.insert(node);
        return nodes;
    }
};

TEST_F(TestBed, ItsNodesStandWhereTheyArePut)
{
    TestScene* scene = SceneManager::GetInstance()->GetTestScene();
    EXPECT_EQ(SceneManager::GetInstance()->GetTestScene(), scene);
    ASSERT_NE(scene->GetMapLayer(), nullptr);
    EXPECT_EQ(scene->GetMapLayer()->GetZoomScale(), 0.5f);
    EXPECT_EQ(modelsOf(scene).size(), 7u + 3 + 1 + 1);
    ASSERT_NE(scene->figure(), nullptr);
    EXPECT_EQ(scene->figure()->getPosition(), engine::Point(800, 300));
    ASSERT_NE(scene->dish(), nullptr);
    EXPECT_EQ(scene->dish()->placement.cellX, 10);
    EXPECT_EQ(scene->dish()->placement.cellY, 10);
    EXPECT_EQ(scene->cycling()->placement.cellY, 8);
}

TEST_F(TestBed, TheDishSendsAFlyerOnlyOnceAPointIsTouched)
{
    TestScene* scene = SceneManager::GetInstance()->GetTestScene();
    const size_t standing = modelsOf(scene).size();
    const std::set<engine::Node*> before = nodesOf(scene);
    EXPECT_TRUE(scene->OnRadarMoveEnd(scene->dish()));
    EXPECT_EQ(modelsOf(scene).size(), standing) << "no point yet";

    std::vector<int> counters;
    // The counter runs through 0, 1 and 2: the third touch brings it back to 0 and the fourth
    // gives 1 again. The touches also leave the point without which the dish sends no flyer.
    for (int touch = 0; touch < 4; ++touch)
    {
        scene->MapTouched(0, 900, 320, nullptr);
        counters.push_back(scene->touchCounter());
    }
    EXPECT_THAT(counters, ElementsAre(1, 2, 0, 1));

    EXPECT_TRUE(scene->OnRadarMoveEnd(scene->dish()));
    ASSERT_EQ(modelsOf(scene).size(), standing + 1);
    INode* flyer = newcomer(scene, before);
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(flyer->getPosition(), scene->dish()->getPosition());
    // The flyer is put at its goal by hand, since no frames run here to carry it there before its
    // arrival is reported.
    flyer->setPosition(engine::Point(900, 320));

    EXPECT_FALSE(scene->OnFlyerMoveEnd(flyer));
    ASSERT_EQ(modelsOf(scene).size(), standing + 1) << "the explosion takes the flyer's place";
    // The set taken at the start still serves: the flyer has left the layer, so the explosion is
    // the single node not in it.
    INode* explosion = newcomer(scene, before);
    ASSERT_NE(explosion, nullptr);
    EXPECT_NE(explosion, flyer);
    EXPECT_EQ(explosion->getPosition(), engine::Point(900, 320));
    EXPECT_FALSE(scene->OnBoomPlayStop(explosion));
    EXPECT_EQ(modelsOf(scene).size(), standing);
    advance();
}

TEST_F(TestBed, ATouchTurnsTheFigureByEighthsOfACircle)
{
    struct Case
    {
        int dx, dy, direction;
    };
    // Direction 0 points down and the numbers go clockwise with y upwards: left is 2, up is 4,
    // right is 6. A slanted step takes the nearest eighth, whose border lies 22.5 degrees off the
    // axis: (10, -1) is about 6 degrees off and stays 6, while (10, 5) is about 27 degrees off and
    // becomes 5.
    for (const Case& test : {Case{1, 0, 6},
                             {0, 1, 4},
                             {-1, 0, 2},
                             {0, -1, 0},
                             {1, 1, 5},
                             {-1, 1, 3},
                             {-1, -1, 1},
                             {1, -1, 7},
                             {10, -1, 6},
                             {10, 5, 5}})
        EXPECT_EQ(TestScene::DirectionOf(test.dx, test.dy), test.direction) << test.dx << ", " << test.dy;
}
} // namespace
