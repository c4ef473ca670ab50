/*
 * Hands each loaded node the shared model action manager; a null node is skipped.
 */
#include "scene/loaders/CNodeLoaderListenerForModel.h"

#include "Engine/nodes/Node.h"
#include "scene/loaders/CActionManagerForModel.h"

void CNodeLoaderListenerForModel::onNodeLoaded(engine::Node* node)
{
    if (node)
        node->setActionManager(CActionManagerForModel::singleton());
}
