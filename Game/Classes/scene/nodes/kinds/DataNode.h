// The node of a binary state file whose states are of different kinds. Each state is shown by an inner node of its
// kind, made on first need and kept; the inner node's events come back as the data node's own.
#pragma once

#include "scene/nodes/INode.h"

class ActionNode;
class FlyerNode;
class MixNode;
class RoleNode;
class StaticNode;
class StretchingNode;

class DataNode : public INode
{
public:
    using INode::Play;
    // Makes the inner node for the state's kind the one in use. False for a state that the record lacks.
    bool SetCurNode(int state);
    INode* GetCurNode() const { return m_current; }
    MixNode* GetMixNode() const { return m_mix; }

    void Play(int state) override;
    void PlayAndStop(int state, int frame, bool kindSpecific) override;
    // The point is handed on relative to the data node.
    float MoveTo(float factor, float x, float y) override;
    void stop() override;
    void stopAt(int frame) override;
    bool IsMoving() const override;
    void ResumeActions() override;
    void RunFlashing() override;
    void StopFlashing() override;
    bool NodeTouched(const engine::Point& point) override;
    void SetMoveEndEvent(const Event& event) override { m_moveEnd = event; }
    void SetPlayStopEvent(const Event& event) override { m_playStop = event; }
    void MoveEndCallback() override { OnMoveEnd(this); }

    bool OnMoveEnd(INode* inner);
    bool OnPlayStop(INode* inner);

private:
    template <class Kind>
    Kind* _made(engine::Ref<Kind>& inner);

    INode* m_current = nullptr;
    engine::Ref<StaticNode> m_static;
    engine::Ref<ActionNode> m_action;
    engine::Ref<MixNode> m_mix;
    engine::Ref<RoleNode> m_role;
    engine::Ref<FlyerNode> m_flyer;
    engine::Ref<StretchingNode> m_stretching;
    int m_stateKind = 0;
    Event m_moveEnd;
    Event m_playStop;
};
