#include "Engine/nodes/particles/ParticleSystemQuad.h"
#include "Engine/nodes/sprites/RenderBatchNode.h"
#include "scene/loaders/CIgnoreScaleNode.h"
#include "scene/loaders/CNodeLoaderLibraryForModel.h"
#include "scene/loaders/CNodeLoaderLibraryForScene.h"
#include "support/UITest.h"
#include "ui/layout/SimpleCCBReader.h"
#include "ui/widgets/CUILayer.h"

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
    const UIMembers& members = reader.members();

    reader.ReadCCBI(CNodeLoaderLibraryForModel::sharedLoaderLibrary(), layout);
    EXPECT_FALSE(members["layer"].as<CUILayer>());
    EXPECT_FALSE(members["wash"].as<engine::Tintable>());
    EXPECT_EQ(members["wash"].node()->getContentSize(), engine::Size());
    EXPECT_TRUE(members["shadow"].as<engine::BatchedSprite>());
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

    for (const float zoom : {1.0f, 0.25f, 3.0f})
    {
        m_scene->setScale(zoom);
        CIgnoreScaleNode::refreshAll();
        EXPECT_NEAR(info.worldBoundingBox().size.width, 40, 0.001f);
    }
}
