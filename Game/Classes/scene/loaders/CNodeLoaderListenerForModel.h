// Ties every node of a layout to the model action manager while it is read, so that it plays at the battle speed.
#pragma once

#include "Engine/layout/LayoutReader.h"
#include "core/ChaSingleton.h"

class CNodeLoaderListenerForModel : public engine::NodeLoadedListener, public ChaSingleton<CNodeLoaderListenerForModel>
{
public:
    void onNodeLoaded(engine::Node* node) override;
};
