// A node that keeps its size on the screen whatever the scale of its ancestors: bars, titles and menus over the map.
#pragma once

#include "Engine/nodes/Node.h"

#include <set>

class CIgnoreScaleNode : public engine::Node
{
public:
    CIgnoreScaleNode();
    ~CIgnoreScaleNode() override;

    static CIgnoreScaleNode* create() { return engine::create<CIgnoreScaleNode>(); }

    // The ancestors' scale is read only when the transform is recomputed, so whoever zooms a map calls this.
    static void refreshAll();

    void setVirtualParentNode(engine::Node* parent, float scale);
    engine::AffineTransform nodeToParentTransform() const override;

private:
    const engine::Node* m_virtualParent = nullptr;
    float m_virtualScale = 1;
};

// Every live instance.
extern std::set<CIgnoreScaleNode*>& g_allIgnoreScaleNodes;
