// The fixture for tests of the older building list on the home map: MapTest with the home scene, and buildings of the
// main player placed on it, each with a node on its cell.
#pragma once

#include "scene/nodes/NodeData.h"
#include "scene/nodes/NodeInfo.h"
#include "support/MapTest.h"

#include <memory>
#include <vector>

class Building;
class INode;
class SelfScene;

class OlderHomeTest : public MapTest
{
protected:
    OlderHomeTest();

    // Reads the home map to its end; the buildings' tables must be in place by then.
    void loadHome();
    // A listed building of level 1 with the node on its cell. The node shows `info`.
    Building* place(int id, unsigned short type, unsigned short x, unsigned short y, INode* node);

    SelfScene* home;
    // Of two by two cells.
    NodeInfo info;
    std::vector<std::unique_ptr<NodeData>> data;
};
