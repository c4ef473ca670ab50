/*
 * Checks that one layout gives different nodes when it is read with the model library and with the
 * scene library, and that an info node keeps its size on screen at any tested zoom. Each test
 * makes a small layout with addLayout, has SimpleCCBReader build its tree, and then looks at the
 * nodes by member name or through the children of the root. The two scale tests put the tree on
 * the stage, change the zoom, and call CIgnoreScaleNode::refreshAll before they measure, because
 * that call is what brings the info node in line with the new zoom.
 */
#include "Engine/nodes/particles/ParticleSystemQuad.h"
#include "Engine/nodes/sprites/RenderBatchNode.h"
#include "scene/loaders/CIgnoreScaleNode.h"
#include "scene/loaders/CNodeLoaderLibraryForModel.h"
#include "scene/loaders/CNodeLoaderLibraryForScene.h"
#include "support/UITest.h"
#include "ui/layout/SimpleCCBReader.h"
#include "ui/widgets/CUILayer.h"
#include "ui/widgets/CUINode.h"

using engine::ParticleSystemQuad;
using SceneLoaders = UITest;

TEST_F(SceneLoaders, ModelsAndScenesReadTheSameTypesDifferently)
{
    const std::string layout = addLayout("types", R"(<CCNode>
        <CCLayer name="layer"/>
        <CCLayerColor name="wash" color="#ff0000"/>
        <batchsprite name="shadow" frame="ui/kit/disc.png"/>
        <CCParticleSystemQuad name="typed" blendFunc="add" int.type="2"/>
        <CCParticleSystemQuad name="blended" int.type="2" blendFunc="add"/>
    </CCNode>)");
    SimpleCCBReader reader;
    // Held by reference, so the same names give the nodes of the second tree after the second
    // read.
    const UIMembers& members = reader.members();

    reader.ReadCCBI(CNodeLoaderLibraryForModel::sharedLoaderLibrary(), layout);
    EXPECT_FALSE(members["layer"].as<CUILayer>());
    EXPECT_FALSE(members["wash"].as<engine::Tintable>());
    EXPECT_EQ(members["wash"].node()->getContentSize(), engine::Size());
    EXPECT_TRUE(members["shadow"].as<engine::BatchedSprite>());
    // The two particle nodes differ only in the order of their attributes. With int.type last the
    // position type is Grouped, but a blendFunc read after it leaves Relative, so the order in the
    // layout must be kept.
    EXPECT_EQ(members.find<ParticleSystemQuad>("typed")->getPositionType(), ParticleSystemQuad::PositionType::Grouped);
    EXPECT_EQ(members.find<ParticleSystemQuad>("blended")->getPositionType(),
              ParticleSystemQuad::PositionType::Relative);

    reader.ReadCCBI(CNodeLoaderLibraryForScene::sharedLoaderLibrary(), layout);
    EXPECT_TRUE(members["layer"].as<CUILayer>());
    EXPECT_TRUE(members["shadow"].as<engine::BatchedSprite>());
}

TEST_F(SceneLoaders, AnInfoNodeIsDrawnAtItsOwnScale)
{
    const std::string layout =
        addLayout("info", R"(<CCNode scale="2"><CCInfoNode scale="0.4" size="100,10"/></CCNode>)");
    engine::Node* model = SimpleCCBReader().ReadCCBI(CNodeLoaderLibraryForModel::sharedLoaderLibrary(), layout);
    m_scene.add(model);
    const engine::Node& info = *model->getChildren().front();

    // The width is 100 x 0.4 = 40 points: neither the root's scale of 2 nor the zoom counts.
    // Without the cancelling, zoom 3 would give 100 x 0.4 x 2 x 3 = 240.
    for (const float zoom : {1.0f, 0.25f, 3.0f})
    {
        m_scene->setScale(zoom);
        CIgnoreScaleNode::refreshAll();
        EXPECT_NEAR(info.worldBoundingBox().size.width, 40, 0.001f);
    }
}

// A figure's root is shown at its base scale and reports its scale against it: the info node takes the base scale
// along, and cancels only the zoom and the root's own turns, such as the mirroring. 100 x 0.4 x 0.5 = 20 points.
TEST_F(SceneLoaders, AnInfoNodeKeepsTheBaseScaleOfItsFigure)
{
    const std::string layout = addLayout("figure", R"(<CCNode><CCInfoNode scale="0.4" size="100,10"/></CCNode>)");
    engine::Node* model = SimpleCCBReader().ReadCCBI(CNodeLoaderLibraryForModel::sharedLoaderLibrary(), layout);
    auto* root = dynamic_cast<CUINode*>(model);
    ASSERT_TRUE(root);
    root->initScale(0.5f);
    m_scene.add(model);
    const engine::Node& info = *model->getChildren().front();

    for (const float mirror : {1.0f, -1.0f})
    {
        // A scale set after initScale counts against the base scale, so -1 mirrors the figure at
        // half size and does not bring it to full size.
        root->setScaleX(mirror);
        for (const float zoom : {1.0f, 0.25f, 3.0f})
        {
            m_scene->setScale(zoom);
            CIgnoreScaleNode::refreshAll();
            EXPECT_NEAR(info.worldBoundingBox().size.width, 20, 0.001f) << mirror << " " << zoom;
        }
    }
}
