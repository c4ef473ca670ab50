// The window-sized root of the tree that the director runs.
#pragma once

#include "Engine/nodes/Node.h"

namespace engine
{

class Scene : public Node
{
public:
    Scene();

    static Scene* create() { return make<Scene>(); }
};

} // namespace engine
