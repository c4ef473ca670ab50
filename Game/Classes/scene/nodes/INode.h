// The base of the scene nodes that node files describe. It knows its record and its place on the cell grid, carries
// tips and flashes while selected; the kinds derive from it and do the playing and moving. NodeManager makes them.
#pragma once

#include "Engine/base/WeakRef.h"
#include "Engine/nodes/Node.h"
#include "scene/nodes/NodeData.h"
#include "scene/nodes/NodeInfo.h"
#include "scene/nodes/NodePlayState.h"

#include <memory>

namespace engine
{
class Sprite;
}

class CustomCCRepeatForever;

// Where the map has put a node.
struct NodePlacement
{
    static constexpr std::int8_t kNowhere = -1;

    std::int8_t kind = 1;
    std::int8_t area = kNowhere;
    std::int8_t cellX = 0;
    std::int8_t cellY = 0;
    // The corner of the footprint with its road.
    std::int8_t baseCellX = 0;
    std::int8_t baseCellY = 0;
    int baseCellKey = 0;
    int mapZOrder = 0;
};

struct NodeMoveRecord
{
    static constexpr int kNoTarget = -9999;

    float speed = 0; // 0: that of the current state
    engine::Point distance;
    engine::Point velocity;
    float jumpClock = 0;
    float jumpHeight = 0;
    float jumpTime = 0;
    int targetX = kNoTarget;
    int targetY = kNoTarget;
};

class INode : public engine::Node
{
public:
    using Event = std::function<bool(INode*)>;

    static constexpr int kNoState = -1;
    static constexpr std::int8_t kNoDirection = -1;

    INode();
    ~INode() override;

    virtual void SetNode(NodeInfo* info) { m_info = info; }
    virtual NodeInfo* GetNodeInfo() const { return m_info; }
    // Null when the record has no state of that id.
    NodeStatus* GetState(int id) const;
    // The kind record of that id when it is of that kind, else null.
    template <class Record>
    Record* GetKindRecord(int id) const
    {
        const auto found = m_info ? m_info->kindRecords.find(id) : decltype(m_info->kindRecords.end())();
        return m_info && found != m_info->kindRecords.end() ? std::get_if<Record>(&found->second) : nullptr;
    }
    // The record's blend function, when it has one.
    void ApplyBlend(engine::Sprite* sprite) const;
    // The data is not owned. It is pointed back at this node.
    virtual void SetData(NodeData* data);
    virtual NodeData* GetData() const { return m_data; }

    virtual void Play(int /*state*/) {}
    virtual void Play(int /*state*/, float /*duration*/) {}
    virtual void Play(int /*state*/, float /*duration*/, bool /*loop*/) {}
    virtual void Play(int /*state*/, float /*duration*/, bool /*loop*/, float /*kindSpecific*/) {}
    virtual void PlayAndStop(int /*state*/, int /*frame*/, bool /*kindSpecific*/) {}
    virtual void stop() {}
    virtual void stopAt(int /*frame*/) {}
    // From now on the node steps its frames itself.
    virtual void PlayWithoutMap();
    // Called when the node comes back into a scene.
    virtual void ResumeActions() {}
    virtual void LastFrameCallback() {}
    virtual void PlayEndCallback() {}
    virtual void SetPlayStopEvent(const Event&) {}

    // The meaning of the time factor differs by kind; the point is in the parent's space.
    virtual float MoveTo(float /*factor*/, float /*x*/, float /*y*/) { return 0; }
    virtual float JumpTo(float /*factor*/, float /*x*/, float /*y*/, float /*height*/, int /*jumps*/) { return 0; }
    virtual bool IsMoving() const { return false; }
    virtual void MoveEndCallback() {}
    virtual void SetMoveEndEvent(const Event&) {}

    virtual bool NodeTouched(const engine::Point&) { return false; }
    // A tip keeps its own size, whatever the node's scale.
    virtual void AddTip(engine::Node* tip);
    virtual void RemoveTip(engine::Node* tip);
    virtual engine::Point GetTipPoint() const;
    virtual void RunFlashing();
    virtual void StopFlashing();
    // That of the node's direction, in file units. False leaves x and y alone.
    virtual bool GetAttackPoint(int* x, int* y) const;

    // The sprite that shows the frames, and the parts of a composite; null for kinds without.
    virtual engine::Sprite* GetTextureBase() const { return nullptr; }
    virtual std::vector<INode*>* GetNodeList() { return nullptr; }
    virtual void CustomAddNode(engine::Node* child, int zOrder, int tag) { Node::addChild(child, zOrder, tag); }

    void onEnter() override;
    void onExit() override;

    // The map and the node action manager work on these.
    int state = kNoState;
    std::int8_t direction = kNoDirection;
    std::uint8_t moveType = 0;
    NodePlacement placement;
    std::optional<NodeMoveRecord> move;
    // Made by the first play of a kind that steps frames.
    std::unique_ptr<NodePlayState> playState;

protected:
    // Plays the state from its first frame at its own pace, round and round until another play, and shows that frame
    // on the picture.
    void playEndlessly(NodeStatus* played, engine::Sprite* picture);

private:
    void _scheduleFrames();
    engine::Sprite* _shownPicture() const;

    NodeInfo* m_info = nullptr;
    NodeData* m_data = nullptr;
    bool m_resumeOnEnter = false;
    bool m_frameDriven = false;
    engine::WeakRef<CustomCCRepeatForever> m_flashing;
};
