// Makes the subclass of INode that a node type stands for.
#pragma once

#include "scene/nodes/NodeInfo.h"

class INode;

// Autoreleased, and still without its record.
INode* createNodeOfType(eNodeType type);
