/*
 * Builds the table from node type names to loaders, and shares one copy of it for the whole run.
 * The first call of sharedLibrary fills it through makeLibrary, and later calls return the same
 * pointer.
 */
#include "ui/layout/CUIExtensionLibrary.h"

#include "ui/layout/WidgetLoaders.h"

namespace
{

engine::NodeLoaderLibrary* makeLibrary()
{
    using engine::make;
    auto* library = new engine::NodeLoaderLibrary;
    library->registerLoader("CCNode", make<CUINodeLoader>());
    library->registerLoader("CCSprite", make<CUISpriteLoader>());
    // Three type names share one loader class, but each gets a loader object of its own.
    for (const char* type : {"CCLayer", "CUILayer", "CCLayerColor"})
        library->registerLoader(type, make<CUILayerLoader>());
    library->registerLoader("CCScale9Sprite", make<CUIScale9SpriteLoader>());
    library->registerLoader("CCLabelTTF", make<CUILabelTTFLoader>());
    library->registerLoader("CCLabelBMFont", make<CUILabelBMFontLoader>());
    library->registerLoader("CCMenu", make<CUIMenuLoader>());
    library->registerLoader("CCControlButton", make<CUIControlButtonLoader>());
    library->registerLoader("CUIButton", make<CUIButtonLoader>());
    // The one type here that is read with the engine's own loader.
    library->registerLoader("CCLayerGradient", make<engine::LayerGradientLoader>());
    library->registerLoader("CCParticleSystemQuad", make<CUIParticleSystemQuadLoader>());
    library->registerLoader("CUITextEditor", make<CUITextEditorLoader>());
    library->registerLoader("batchnode", make<CUIBatchNodeLoader>());
    return library;
}

} // namespace

engine::NodeLoaderLibrary* CUIExtensionLibrary::sharedLibrary()
{
    // A local static is initialised once, even when threads race to the first call. The library is
    // not deleted, so the pointer stays valid until the process ends; callers must not delete it.
    static engine::NodeLoaderLibrary* const library = makeLibrary();
    return library;
}
