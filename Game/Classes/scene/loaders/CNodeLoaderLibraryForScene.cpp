/*
 * Builds one lasting library on first use, with specific loaders ahead of the standard ones;
 * CCLayer gets CUILayerLoader here, not the sizeless layer of models.
 */
#include "scene/loaders/CNodeLoaderLibraryForScene.h"

#include "scene/loaders/SceneLoaders.h"

CNodeLoaderLibraryForScene* CNodeLoaderLibraryForScene::sharedLoaderLibrary()
{
    static auto* shared = new CNodeLoaderLibraryForScene;
    return shared;
}

CNodeLoaderLibraryForScene::CNodeLoaderLibraryForScene()
{
    registerLoader("CUIButton", engine::make<CUIButtonLoader>());
    registerLoader("CCLayer", engine::make<CUILayerLoader>());
    registerPictureLoaders(*this);
    registerStandardLoaders();
}
