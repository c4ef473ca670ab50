/*
 * Loads the home map a frame at a time, then places buildings on it. The player's list and the
 * node data hold a placed building under the same id, and the node data ties that id to the cell.
 */
#include "support/OlderHomeTest.h"

#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "player/legacy/GameObjectManager.h"
#include "scene/SceneManager.h"
#include "scene/SelfScene.h"
#include "scene/nodes/INode.h"

OlderHomeTest::OlderHomeTest() : home(SceneManager::GetInstance()->GetSelfScene())
{
    info.width = info.height = info.fullWidth = info.fullHeight = 2;
}

void OlderHomeTest::loadHome()
{
    home->Init();
    // `progress` keeps its value from call to call, and a frame runs after each call that returns
    // false.
    for (int progress = 0; !home->LoadMap(&progress);)
        advance();
}

Building* OlderHomeTest::place(int id, unsigned short type, unsigned short x, unsigned short y, INode* node)
{
    auto* building = static_cast<Building*>(GameObjectManager::Instance()->CreateObject(E_GameObject_Building, type));
    building->SetID(id);
    building->SetLvl(1);
    building->SetPos(x, y);
    GetMainPlayer()->GetBuildingList()[id] = building;
    // Each entry has its own heap block, so the pointer given to the map layer stays valid when
    // the vector grows.
    data.emplace_back(std::make_unique<NodeData>(NodeData{nullptr, NodeData::kBuilding, id, {}}));
    node->SetNode(&info);
    EXPECT_TRUE(home->GetMapLayer()->AddNodeToCell(0, x, y, node, data.back().get()));
    home->GetMapLayer()->GetContainer(eMapContentLevel::Model)->addChild(node);
    return building;
}
