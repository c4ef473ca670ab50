// Battle objects of the older battle model, standing on cells of a real battle map.
#pragma once

#include "legacy/GameBattlePolicy.h"
#include "scene/nodes/INode.h"
#include "support/MapTest.h"

#include <deque>

// Puts nodes on map cells and registers their records with the battle policy, so a test can go
// straight to asking the policy. The records come from the policy, while the fixture holds the
// references to the nodes. The tests reduce a unit by raising its damage, not by lowering hp: 100
// hit points with 80 damage leave 20.
class BattleFixture : public MapTest
{
protected:
    BattleFixture()
    {
        // The map and the policy are default member initialisers, so both exist before this body
        // runs.
        policy->setCurrMap(map);
        single.width = single.height = single.fullWidth = single.fullHeight = 1;
        wide.width = wide.height = 2;
    }

    ~BattleFixture() override
    {
        // The map is detached before the policy goes. Members are destroyed after this body, so
        // the nodes outlive the policy's release.
        policy->setCurrMap(nullptr);
        GameBattlePolicy::Release();
    }

    // A node on the cell (x, y) of area 0 with the footprint given, of layer 1 (ground) or 2 (air).
    INode* nodeAt(int x, int y, NodeInfo* footprint = nullptr, int layer = 1)
    {
        auto& node = nodes.emplace_back(engine::makeRef<INode>());
        node->SetNode(footprint ? footprint : &single);
        // Half a cell is added to aim at the middle: cell 10 asks for 10.5.
        node->setPosition(map->GetMapPositionByCell(0, x + 0.5f, y + 0.5f, false));
        node->placement.area = 0;
        // Cell numbers are stored in eight signed bits, so keep test coordinates at 127 or below.
        node->placement.cellX = static_cast<std::int8_t>(x);
        node->placement.cellY = static_cast<std::int8_t>(y);
        node->placement.kind = static_cast<std::int8_t>(layer);
        return node;
    }

    // A record with hit points to spare.
    srt_BattleVar* unitAt(int x, int y, std::int8_t category, E_Game_Camp_State camp, int layer = 1)
    {
        srt_BattleVar* record = policy->addBattleINode(nodeAt(x, y, nullptr, layer));
        record->category = category;
        record->camp = camp;
        record->hp = record->maxHP = 100;
        return record;
    }

    srt_BattleVar* soldierAt(int x, int y, E_Game_Camp_State camp = E_Camp_Defender, int layer = 1)
    {
        srt_BattleVar* record = unitAt(x, y, srt_BattleVar::kSoldier, camp, layer);
        policy->addBattleSoldier(camp, nullptr, record);
        return record;
    }

    srt_BattleVar* heroAt(int x, int y, E_Game_Camp_State camp = E_Camp_Defender)
    {
        srt_BattleVar* record = unitAt(x, y, srt_BattleVar::kHero, camp);
        (*policy->getHeroList(camp))[record] = nullptr;
        return record;
    }

    // The footprint is 2 by 2 from (x, y): a building at (13, 10) also covers column 14 and row
    // 11.
    srt_BattleVar* buildingAt(int x, int y, E_Game_Camp_State camp = E_Camp_Defender, std::int8_t category = 2)
    {
        srt_BattleVar* record = policy->addBattleINode(nodeAt(x, y, &wide));
        record->category = category;
        record->camp = camp;
        record->hp = record->maxHP = 500;
        policy->addBattleBuilding(camp, record);
        return record;
    }

    NormalMap* map = showMap(kBattleMap);
    GameBattlePolicy* policy = GameBattlePolicy::Instance();
    NodeInfo single;
    NodeInfo wide;
    // The deque holds one reference per node, which keeps the raw pointers handed out by nodeAt
    // valid until the fixture ends.
    std::deque<engine::Ref<INode>> nodes;
};
