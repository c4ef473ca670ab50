// One thing made of several part nodes. The node manager adds the parts; from then on the composite hands plays,
// stops, flashing and moves to all of them, turns their notices into its own events, and answers touches, its size
// and the place of a tip from the rectangle that the parts cover.
#pragma once

#include "scene/nodes/INode.h"

#include <optional>

class MixNode : public INode
{
public:
    using INode::Play;
    // A part joins the composite.
    void addChild(engine::Node* part) override;
    using INode::addChild;
    // A part that leaves is no longer a part.
    void removeChild(engine::Node* child, bool cleanup) override;
    using INode::removeChild;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void Play(int state) override;
    void Play(int state, float duration) override;
    void Play(int state, float duration, bool loop) override;
    // Still parts only show the state.
    void PlayAndStop(int state, int frame, bool kindSpecific) override;
    void stop() override;
    void stopAt(int frame) override;
    void ResumeActions() override;
    void RunFlashing() override;
    void StopFlashing() override;
    void SetMoveEndEvent(const Event& event) override;
    void SetPlayStopEvent(const Event& event) override { m_playStop = event; }
    // All parts move by the same offset.
    float MoveTo(float factor, float x, float y) override;
    std::vector<INode*>* GetNodeList() override { return &m_parts; }
    bool GetAttackPoint(int* x, int* y) const override;
    bool NodeTouched(const engine::Point& point) override;
    const engine::Size& getContentSize() const override;
    void AddTip(engine::Node* tip) override;

    bool OnNodeMoveEnd(INode* part);
    bool OnPlayStop(INode* part);

private:
    static constexpr int kNotComputed = 999999;

    // Once computed it stays, so parts added later do not change it.
    void _computeRect() const;

    std::vector<INode*> m_parts; // the engine's children own them
    mutable int m_minX = kNotComputed;
    mutable int m_maxX = 0;
    mutable int m_maxY = 0;
    mutable int m_minY = 9999;
    mutable std::optional<engine::Size> m_size;
    int m_stopped = 0;
    int m_counted = 0; // every part but the still ones
    Event m_moveEnd;
    Event m_playStop;
};
