// Plays the action lists of the older scene nodes: a list is a set of tracks that start together, each a sequence of
// integer steps played one after another for a node or for a free point on the map. A step of 0 is an event: it tells
// the play-end listener, or the free action's own listener, and the track goes on.
#pragma once

#include "Engine/base/Object.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>

class INode;

// One step of a track, and those after it.
struct ActionInfo
{
    int value = 0; // 0: an event step
    std::unique_ptr<ActionInfo> next;
};

// One track of a list, and the tracks after it.
struct ActionListInfo
{
    std::unique_ptr<ActionInfo> values;
    std::unique_ptr<ActionListInfo> next;
};

// The action lists of one node's moments.
struct NodeActionInfo
{
    std::int16_t act = 0;
    std::int16_t hurt = 0;
    std::int16_t dead = 0;
    std::int16_t collect = 0;
};

// What a playing carries along; each track works on a copy of its own.
struct ActionData
{
    INode* node = nullptr;
    int first = 0;
    int second = 0;
    int value = 0; // Of a hurt or a collection
    // The anchor point, both signs inverted.
    float x = 0;
    float y = 0;
    std::uint8_t bytes[3] = {};
    std::uint8_t level = 0; // Selects the node's action set
    std::unique_ptr<std::list<int>> list;
    int extra = -1;
    std::unique_ptr<ActionData> followOn;

    // A copy without the list and the follow-on data.
    std::unique_ptr<ActionData> bareCopy() const;
};

// One running track.
struct PlayingAction
{
    INode* node = nullptr;
    ActionInfo* step = nullptr;
    std::unique_ptr<ActionData> own;
    // Handed to the play-end listener at the track's next event step.
    ActionData* endData = nullptr;
    // The track's own copy of the end data, until it is handed over.
    std::unique_ptr<ActionData> endDataCopy;
    std::int16_t free = 0;
    std::int16_t reserved[4] = {};
    // The free action's id, or the node's moment; non-zero sends event steps to the free action's listener.
    std::int16_t kind = 0;
    int tag = 0;
    void* userData = nullptr;
};

class ActionListController : public engine::Object
{
public:
    enum Moment
    {
        Act,
        Hurt,
        Dead,
        Collect,
        SkillWithoutData,
    };

    // The receiver owns the data it is handed.
    using PlayEndEvent = std::function<void(ActionData*)>;
    using FreePlayEndEvent = std::function<void(void* userData)>;
    // Starts the action of a non-zero step; the track waits there until OnActionEnd or OnFrame moves it on.
    using StepPlayer = std::function<void(INode*, PlayingAction*, int value)>;

    static ActionListController* GetInstance();

    void InitCurMapInfo(int cellWidth, int cellHeight);
    void SetPlayEndEvent(PlayEndEvent event) { m_playEnd = std::move(event); }
    void SetFreePlayEndEvent(int id, FreePlayEndEvent event) { m_freePlayEnd[id] = std::move(event); }
    void SetStepPlayer(StepPlayer player) { m_stepPlayer = std::move(player); }

    void PlayFreeAction(int listId, float x, float y, int tag, int freeId, void* userData);
    void PlayNodeAction(INode* node, ActionData* data, int moment);
    void PlayDeadAction(INode* node);
    void PlayHurtAction(INode* node, int value);
    void PlayCollectAction(INode* node, int value);
    void PlaySkillAction(INode* node, int skillId, ActionData* data);

    void PlayAction(PlayingAction* playing);
    void PlayNextAction(PlayingAction* playing);
    void PlayActionData(INode* node, PlayingAction* playing, int value);
    // Moves the track on after `seconds`, counted by OnFrame.
    void WaitFor(PlayingAction* playing, float seconds) { m_waiting[playing] = seconds; }

    // The node's animation of its current step has ended.
    bool OnActionEnd(INode* node);
    void OnFrame(float dt);
    void Clear() { m_waiting.clear(); }
    void PlayEffect(INode* node, int effectId);

    const NodeActionInfo* GetNodeActionInfo(int key) const;

private:
    ActionListController();
    ~ActionListController() override;

    void InitAction();
    void InitNodeAction();
    void InitSkill();
    const ActionListInfo* findList(int id) const;
    // Whether the id is listed at all: a listed list may hold no tracks.
    bool hasList(int id) const { return m_lists.contains(id); }
    void start(const ActionListInfo& list, const std::function<void(PlayingAction&, bool hasEvent)>& fill);
    void playEnd(ActionData* data) const;
    // `owned`, when given, holds the data and gives it to the track that will hand it over.
    void playNode(INode* node, ActionData* data, int moment, std::unique_ptr<ActionData>* owned);

    static ActionListController* _Instance;

    int m_cellWidth = 0;
    int m_cellHeight = 0;
    float m_halfCellHeight = 0;
    float m_halfCellWidth = 0;
    std::map<int, std::unique_ptr<ActionListInfo>> m_lists;
    std::map<int, NodeActionInfo> m_nodeActions;
    std::map<int, int> m_skills;
    std::map<PlayingAction*, float> m_waiting;
    PlayEndEvent m_playEnd;
    std::map<int, FreePlayEndEvent> m_freePlayEnd;
    StepPlayer m_stepPlayer;
};
