/*
 * Maps a node type to a new object of the class that implements it, so that callers need only the
 * type and the INode interface. Several types share a class, and a type without a class gives
 * nullptr.
 */
#include "scene/nodes/NodeKinds.h"

#include "scene/nodes/kinds/ActionNode.h"
#include "scene/nodes/kinds/ChimneyNode.h"
#include "scene/nodes/kinds/CometNode.h"
#include "scene/nodes/kinds/DataNode.h"
#include "scene/nodes/kinds/EffectNode.h"
#include "scene/nodes/kinds/FlyerNode.h"
#include "scene/nodes/kinds/LineNode.h"
#include "scene/nodes/kinds/MixNode.h"
#include "scene/nodes/kinds/RevolveNode.h"
#include "scene/nodes/kinds/RoleNode.h"
#include "scene/nodes/kinds/StaticNode.h"
#include "scene/nodes/kinds/StretchingNode.h"
#include "scene/nodes/particles/ExplodeNode.h"
#include "scene/nodes/particles/FountainNode.h"
#include "scene/nodes/particles/ParticleNode.h"
#include "scene/nodes/particles/SimpleParticleNode.h"

// The result is a bare node: no id, info or state is set here, so what a kind reads through
// GetNodeInfo or GetState has to be given to it afterwards. A new kind needs its header above and
// a case below.
INode* createNodeOfType(eNodeType type)
{
    using engine::make;
    switch (type)
    {
    case eNodeType::Action:
    case eNodeType::MovingAction:
        return make<ActionNode>();
    case eNodeType::Static:
        return make<StaticNode>();
    case eNodeType::Mix:
    case eNodeType::MovingMix:
        return make<MixNode>();
    case eNodeType::Role:
        return make<RoleNode>();
    case eNodeType::Flyer:
        return make<FlyerNode>();
    case eNodeType::Data:
        return make<DataNode>();
    case eNodeType::Chimney:
        return make<ChimneyNode>();
    case eNodeType::Explode:
        return make<ExplodeNode>();
    case eNodeType::Fountain:
        return make<FountainNode>();
    case eNodeType::Line:
        return make<LineNode>();
    case eNodeType::Stretching:
        return make<StretchingNode>();
    case eNodeType::Comet:
        return make<CometNode>();
    case eNodeType::Direction:
        return make<DirectionNode>();
    // Both types get the same class; EffectNode reads the type from its info when it plays, and
    // only EffectWithStates runs frames there, while the other shows a single texture.
    case eNodeType::Effect:
    case eNodeType::EffectWithStates:
        return make<EffectNode>();
    case eNodeType::Particle:
    case eNodeType::ParticleWithSettings:
        return make<ParticleNode>();
    case eNodeType::Revolve:
        return make<RevolveNode>();
    case eNodeType::Movable:
        return make<MovableNode>();
    case eNodeType::SimpleParticle:
        return make<SimpleParticleNode>();
    case eNodeType::Trajectory:
        return make<TrajectoryNode>();
    // A value that matches no case also ends up at the nullptr below, so callers have to test the
    // result.
    case eNodeType::None:
        break;
    }
    return nullptr;
}
