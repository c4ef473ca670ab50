/*
 * Keeps two lasting libraries that share _registerModelLoaders and differ in what is registered
 * before it. Order matters, since a type that already has a loader keeps it: specific loaders come
 * first and the standard ones last.
 */
#include "scene/loaders/CNodeLoaderLibraryForModel.h"

#include "scene/loaders/SceneLoaders.h"

using engine::make;

CNodeLoaderLibraryForModel* CNodeLoaderLibraryForModel::sharedLoaderLibrary()
{
    static auto* shared = [] {
        auto* library = new CNodeLoaderLibraryForModel;
        library->_registerModelLoaders();
        return library;
    }();
    return shared;
}

CNodeLoaderLibraryForModel* CNodeLoaderLibraryForModel::sharedLoaderLibraryForUI()
{
    static auto* shared = [] {
        auto* library = new CNodeLoaderLibraryForModel;
        library->registerLoader("CUILayer", make<CLayerExtensionLoader>());
        // Wins over the CBatchSpriteLoader that registerPictureLoaders offers, so a batchsprite
        // becomes a plain sprite that needs no batch.
        library->registerLoader("batchsprite", make<CSpriteExtensionLoader>());
        library->_registerModelLoaders();
        return library;
    }();
    return shared;
}

void CNodeLoaderLibraryForModel::_registerModelLoaders()
{
    registerLoader("CCNode", make<CUINodeLoader>());
    registerLoader("CCLayer", make<CLayerExtensionLoader>());
    registerLoader("CCLayerColor", make<CLayerExtensionLoader>());
    registerLoader("CCInfoNode", make<CIgnoreScaleNodeLoader>());
    registerPictureLoaders(*this);
    registerStandardLoaders();
}
