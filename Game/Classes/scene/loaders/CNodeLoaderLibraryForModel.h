// The loaders that the layouts of buildings, soldiers and heroes are read with.
#pragma once

#include "Engine/layout/NodeLoader.h"

class CNodeLoaderLibraryForModel : public engine::NodeLoaderLibrary
{
public:
    // For models that stand on a map.
    static CNodeLoaderLibraryForModel* sharedLoaderLibrary();
    // For a model shown in a dialog, where there are no render batches.
    static CNodeLoaderLibraryForModel* sharedLoaderLibraryForUI();

private:
    // Fills in the types that have no loader yet.
    void _registerModelLoaders();
};
