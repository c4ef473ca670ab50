// The node loaders that the libraries of models and scenes add to those of the widgets.
#pragma once

#include "Engine/nodes/sprites/RenderBatchNode.h"
#include "scene/loaders/CIgnoreScaleNode.h"
#include "ui/layout/WidgetLoaders.h"

// Pictures are found as in dialogs: a whole file, or a frame of a sheet that is loaded on first use.
using CSpriteExtensionLoader = CUISpriteLoader;
using CBatchSpriteLoader = engine::LoaderOf<engine::BatchedSprite, CSpriteExtensionLoader>;
using CIgnoreScaleNodeLoader = engine::LoaderOf<CIgnoreScaleNode>;

// In a model a layer only groups its children: it starts without a size, and has no colour.
class CLayerExtensionLoader : public engine::LayerLoader
{
public:
    engine::Node* createNode() override;
    void onColor(const engine::Property&, const engine::Color3&) override {}
    void onByte(const engine::Property&, std::uint8_t) override {}
};

// The integer "type" is the position type. A blend function makes it relative, so that particles scroll with the map.
class CUIParticleSystemQuadLoaderForScene : public engine::ParticleSystemQuadLoader
{
public:
    void onInt(const engine::Property& property, int value) override;
    void onBlend(const engine::Property& property, const engine::BlendFunc& value) override;
};

// Registers the sprites, batches and particles that models and scenes have in common.
void registerPictureLoaders(engine::NodeLoaderLibrary& library);
