/*
 * Adapts the engine's layer and particle loaders to models and scenes, and registers the picture
 * types that both kinds of library share.
 */
#include "scene/loaders/SceneLoaders.h"

#include "Engine/nodes/Layer.h"
#include "Engine/nodes/particles/ParticleSystemQuad.h"

using engine::make;
using engine::ParticleSystemQuad;

engine::Node* CLayerExtensionLoader::createNode()
{
    engine::Node* layer = LayerLoader::createNode();
    // Replaces whatever size the base loader gave the new layer.
    layer->setContentSize({});
    return layer;
}

void CUIParticleSystemQuadLoaderForScene::onInt(const engine::Property& property, int value)
{
    if (property.name == "type")
        property.as<ParticleSystemQuad>().setPositionType(static_cast<ParticleSystemQuad::PositionType>(value));
    else
        ParticleSystemQuadLoader::onInt(property, value);
}

void CUIParticleSystemQuadLoaderForScene::onBlend(const engine::Property& property, const engine::BlendFunc& value)
{
    ParticleSystemQuadLoader::onBlend(property, value);
    // Overrides a position type read earlier, while a "type" property read after the blend
    // function replaces Relative again, so the order of the properties decides.
    property.as<ParticleSystemQuad>().setPositionType(ParticleSystemQuad::PositionType::Relative);
}

void registerPictureLoaders(engine::NodeLoaderLibrary& library)
{
    // A library that wants another loader for one of these names registers it before this call, as
    // the dialog library of models does with batchsprite.
    library.registerLoader("CCSprite", make<CSpriteExtensionLoader>());
    library.registerLoader("batchsprite", make<CBatchSpriteLoader>());
    library.registerLoader("CCParticleSystemQuad", make<CUIParticleSystemQuadLoaderForScene>());
    library.registerLoader("CCSpriteBatchNode", make<CUIBatchNodeLoader>());
    library.registerLoader("batchnode", make<CUIBatchNodeLoader>());
}
