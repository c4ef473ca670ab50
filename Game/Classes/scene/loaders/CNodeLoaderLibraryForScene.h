// The loaders that scene decorations and scene effects are read with.
#pragma once

#include "Engine/layout/NodeLoader.h"

class CNodeLoaderLibraryForScene : public engine::NodeLoaderLibrary
{
public:
    static CNodeLoaderLibraryForScene* sharedLoaderLibrary();

private:
    CNodeLoaderLibraryForScene();
};
