// Lays a row of segment nodes from the node towards a point, and reports the end of the move after a while.
#pragma once

#include "scene/nodes/INode.h"

class LineNode : public INode
{
public:
    using INode::Play;
    LineNode();
    ~LineNode() override;

    void Play(int id) override { state = id; }
    // The factor shortens the time the line stands.
    float MoveTo(float factor, float x, float y) override;
    void SetMoveEndEvent(const Event& event) override { m_moveEnd = event; }
    std::vector<INode*>* GetNodeList() override { return &m_segments; }

    void OnFrame(float seconds);

private:
    std::vector<INode*> m_segments; // children
    float m_countdown = 0;
    Event m_moveEnd;
};
