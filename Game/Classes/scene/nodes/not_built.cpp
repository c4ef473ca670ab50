/*
 * Holds the ActionManager singleton, created at its first use, beside functions whose bodies raise
 * NOT_BUILT; createNodeOfType ignores the type and names a plain INode as its result.
 */
#include "core/NotBuilt.h"
#include "scene/nodes/ActionManager.h"
#include "scene/nodes/GameAIManager.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeKinds.h"

INode* createNodeOfType(eNodeType)
{
    NOT_BUILT();
    return engine::make<INode>();
}

ActionManager* ActionManager::GetInstance()
{
    static ActionManager instance;
    return &instance;
}

void ActionManager::UpdateNodeFrame(INode*, float)
{
    NOT_BUILT();
}

// Waits for the player's older building list.
void GameAIManager::getBuildingFromHome()
{
    NOT_BUILT();
}
