/*
 * Reads action lists, node action sets and skills from XML, then runs the lists as tracks. The
 * Play functions pick a list, and start() makes one heap-allocated PlayingAction for each of its
 * tracks. PlayAction gives a non-zero step to the step player and returns, but handles an event
 * step at once and goes on. OnActionEnd or OnFrame later resumes a waiting track through
 * PlayNextAction, which deletes it after its last step. Running tracks point into m_lists, so a
 * list must not be replaced or removed while one of its tracks runs.
 */
#include "legacy/ActionListController.h"

#include "core/Tinyxml_loader.h"
#include "scene/BaseScene.h"
#include "scene/EffectPlayer.h"
#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"
#include "scene/nodes/INode.h"

#include <tinyxml.h>

ActionListController* ActionListController::_Instance = nullptr;

namespace
{

// Action sets are keyed by node id plus level times this step: node 345 at level 2 has key
// 2000345. Node ids must stay below the step, or the keys of two levels overlap.
constexpr int kLevelKeyStep = 1000000;
// How many lower node ids stand in for a node without an action set of its own.
constexpr int kNearbyIds = 10;

using Tinyxml_loader::intOf;
using Tinyxml_loader::rootOf;

bool hasEventStep(const ActionListInfo& track)
{
    for (const ActionInfo* step = track.values.get(); step; step = step->next.get())
        if (step->value == 0)
            return true;
    return false;
}

int tagOf(const INode* node)
{
    return node ? node->getTag() : 0;
}

} // namespace

// The unique_ptr members rule out a plain struct copy, so the fields are copied one by one. A
// field added to ActionData has to be added here too, or the copies carry its default.
std::unique_ptr<ActionData> ActionData::bareCopy() const
{
    auto copy = std::make_unique<ActionData>();
    copy->node = node;
    copy->first = first;
    copy->second = second;
    copy->value = value;
    copy->x = x;
    copy->y = y;
    std::copy(std::begin(bytes), std::end(bytes), copy->bytes);
    copy->level = level;
    copy->extra = extra;
    return copy;
}

// The first call loads all three tables through the constructor.
ActionListController* ActionListController::GetInstance()
{
    if (!_Instance)
        _Instance = new ActionListController();
    return _Instance;
}

ActionListController::ActionListController()
{
    InitAction();
    InitNodeAction();
    InitSkill();
}

ActionListController::~ActionListController() = default;

void ActionListController::InitAction()
{
    const Tinyxml_loader::Document document = Tinyxml_loader::LoadTiXmlCodument("xml/act/list.xml", true);
    const TiXmlElement* root = rootOf(document);
    for (const TiXmlElement* record = root ? root->FirstChildElement() : nullptr; record;
         record = record->NextSiblingElement())
    {
        std::unique_ptr<ActionListInfo> first;
        // Points at the empty slot the next track goes into: first the head, then the `next` of
        // the track just stored. This keeps the file's order without a special case for the first
        // track.
        std::unique_ptr<ActionListInfo>* nextTrack = &first;
        for (const TiXmlElement* element = record->FirstChildElement(); element;
             element = element->NextSiblingElement())
        {
            auto track = std::make_unique<ActionListInfo>();
            std::unique_ptr<ActionInfo>* nextStep = &track->values;
            // Attribute names don't matter, only their order: the values 5, 0, 7 mean play 5, send
            // an event, play 7. Text that isn't a number reads as 0 and so becomes an event step.
            for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
            {
                *nextStep = std::make_unique<ActionInfo>();
                (*nextStep)->value = attribute->IntValue();
                nextStep = &(*nextStep)->next;
            }
            // A track without steps would have nothing to play from.
            if (!track->values)
                continue;
            *nextTrack = std::move(track);
            nextTrack = &(*nextTrack)->next;
        }
        // A record without usable tracks is stored as a null list, so hasList finds the id while
        // findList returns null. A repeated Id replaces the earlier list.
        m_lists[intOf(*record, "Id")] = std::move(first);
    }
}

void ActionListController::InitNodeAction()
{
    const Tinyxml_loader::Document document = Tinyxml_loader::LoadTiXmlCodument("xml/act/NodeAction.xml", true);
    const TiXmlElement* root = rootOf(document);
    for (const TiXmlElement* record = root ? root->FirstChildElement() : nullptr; record;
         record = record->NextSiblingElement())
    {
        NodeActionInfo& info = m_nodeActions[intOf(*record, "Id")];
        // List ids are kept in 16 bits, so they must not exceed 32767: 70000 would be stored as
        // 4464.
        info.act = static_cast<std::int16_t>(intOf(*record, "act"));
        info.hurt = static_cast<std::int16_t>(intOf(*record, "hurt"));
        info.dead = static_cast<std::int16_t>(intOf(*record, "dead"));
        info.collect = static_cast<std::int16_t>(intOf(*record, "collect"));
    }
}

void ActionListController::InitSkill()
{
    const Tinyxml_loader::Document document = Tinyxml_loader::LoadTiXmlCodument("xml/act/SkillList.xml", true);
    const TiXmlElement* root = rootOf(document);
    for (const TiXmlElement* record = root ? root->FirstChildElement() : nullptr; record;
         record = record->NextSiblingElement())
        m_skills[intOf(*record, "Id")] = intOf(*record, "act");
}

// Must come before the dead, hurt and collect actions, whose anchor uses the half height; until
// then it is 0. Dividing as float keeps the half of an odd size: 45 gives 22.5.
void ActionListController::InitCurMapInfo(int cellWidth, int cellHeight)
{
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    m_halfCellHeight = static_cast<float>(cellHeight) / 2;
    m_halfCellWidth = static_cast<float>(cellWidth) / 2;
}

// Null has two meanings, an unknown id or a listed list without tracks; callers that must tell
// them apart ask hasList first.
const ActionListInfo* ActionListController::findList(int id) const
{
    const auto found = m_lists.find(id);
    return found == m_lists.end() ? nullptr : found->second.get();
}

const NodeActionInfo* ActionListController::GetNodeActionInfo(int key) const
{
    const auto found = m_nodeActions.find(key);
    return found == m_nodeActions.end() ? nullptr : &found->second;
}

void ActionListController::playEnd(ActionData* data) const
{
    if (m_playEnd)
        m_playEnd(data);
}

// Runs `fill` on each track before playing it, because PlayAction reads the fields at once. A
// track made only of event steps is already deleted when PlayAction returns, so `playing` must not
// be used after that call.
void ActionListController::start(const ActionListInfo& list,
                                 const std::function<void(PlayingAction&, bool hasEvent)>& fill)
{
    for (const ActionListInfo* track = &list; track; track = track->next.get())
    {
        auto* playing = new PlayingAction();
        playing->step = track->values.get();
        fill(*playing, hasEventStep(*track));
        PlayAction(playing);
    }
}

// The position comes in with its normal signs and is stored inverted, as ActionData expects. A
// non-zero freeId selects the listener for event steps and must fit in 16 bits to match the id it
// was registered under. With 0, event steps go to the play-end listener with null data.
void ActionListController::PlayFreeAction(int listId, float x, float y, int tag, int freeId, void* userData)
{
    const ActionListInfo* list = findList(listId);
    if (!list)
        return;
    start(*list, [&](PlayingAction& playing, bool) {
        playing.own = std::make_unique<ActionData>();
        playing.own->x = -x;
        playing.own->y = -y;
        playing.free = 1;
        playing.kind = static_cast<std::int16_t>(freeId);
        playing.tag = tag;
        playing.userData = userData;
    });
}

void ActionListController::PlayNodeAction(INode* node, ActionData* data, int moment)
{
    playNode(node, data, moment, nullptr);
}

// Goes from node and level to an action set, from set and moment to a list, and from there to
// running tracks. If the set or the list id is unknown, Act still reports its end straight away,
// so whoever waits for it can go on; the other moments just do nothing.
void ActionListController::playNode(INode* node, ActionData* data, int moment, std::unique_ptr<ActionData>* owned)
{
    const NodeInfo* info = node ? node->GetNodeInfo() : nullptr;
    if (!info || !data)
        return;
    const int key = info->id + data->level * kLevelKeyStep;
    auto set = m_nodeActions.find(key);
    // Tries the nearest lower key first. For key 1000107 it looks at 1000106, then on down to
    // 1000097, and copies the first set found to 1000107, so that the next call finds it directly.
    for (int lower = 1; set == m_nodeActions.end() && lower <= kNearbyIds; ++lower)
        if (const auto nearby = m_nodeActions.find(key - lower); nearby != m_nodeActions.end())
            set = m_nodeActions.emplace(key, nearby->second).first;
    if (set == m_nodeActions.end())
    {
        if (moment == Act)
            playEnd(data);
        return;
    }
    const NodeActionInfo& actions = set->second;
    int listId = 0;
    switch (moment)
    {
    case Act:
        listId = actions.act;
        break;
    case Hurt:
        listId = actions.hurt;
        break;
    case Dead:
        listId = actions.dead;
        break;
    case Collect:
        listId = actions.collect;
        break;
    default:
        break;
    }
    if (!hasList(listId))
    {
        if (moment == Act)
            playEnd(data);
        return;
    }
    const ActionListInfo* list = findList(listId);
    if (!list)
        return;
    // The receiver owns what it is handed, so only one track may carry the caller's data. With
    // events in tracks 1 and 3, track 1 gets the data and track 3 a copy with `second` and `value`
    // set to 0.
    bool handed = false;
    start(*list, [&](PlayingAction& playing, bool hasEvent) {
        playing.node = node;
        playing.own = data->bareCopy();
        // Act is 0, so its event steps go to the play-end listener. Hurt, Dead and Collect are 1
        // to 3 and look up m_freePlayEnd instead, sharing those numbers with the ids of free
        // actions.
        playing.kind = static_cast<std::int16_t>(moment);
        playing.tag = tagOf(data->node);
        if (hasEvent && handed)
        {
            // Each event step hands over an end data of its own.
            playing.endDataCopy = data->bareCopy();
            playing.endDataCopy->second = playing.endDataCopy->value = 0;
            playing.endData = playing.endDataCopy.get();
            return;
        }
        playing.endData = data;
        if (hasEvent)
        {
            handed = true;
            // Data that dies with the call would be handed over after it is gone: the track keeps it.
            if (owned && *owned)
                playing.endDataCopy = std::move(*owned);
        }
    });
}

namespace
{

// The node must have a NodeInfo; the callers check that. With position (100, 200), offsets 10 and
// 20, width 2 and a half cell height of 16, x is -(100 - 10) = -90 and y is -(200 - 20 - 32) =
// -148. The level stays 0, so the action set is looked up under the bare node id.
std::unique_ptr<ActionData> anchoredData(INode& node, float halfCellHeight)
{
    auto data = std::make_unique<ActionData>();
    data->node = &node;
    const NodeInfo* info = node.GetNodeInfo();
    const engine::Point& position = node.getPosition();
    data->x = -(position.x - info->offsetX);
    data->y = -(position.y - info->offsetY - info->width * halfCellHeight);
    return data;
}

} // namespace

void ActionListController::PlayDeadAction(INode* node)
{
    if (!node || !node->GetNodeInfo())
        return;
    std::unique_ptr<ActionData> data = anchoredData(*node, m_halfCellHeight);
    ActionData* shown = data.get();
    // playNode may move the data out of `data` into a track; whatever is still in it is destroyed
    // on return.
    playNode(node, shown, Dead, &data);
}

void ActionListController::PlayHurtAction(INode* node, int value)
{
    if (!node || !node->GetNodeInfo())
        return;
    std::unique_ptr<ActionData> data = anchoredData(*node, m_halfCellHeight);
    data->value = value;
    ActionData* shown = data.get();
    playNode(node, shown, Hurt, &data);
}

void ActionListController::PlayCollectAction(INode* node, int value)
{
    if (!node || !node->GetNodeInfo())
        return;
    std::unique_ptr<ActionData> data = anchoredData(*node, m_halfCellHeight);
    data->value = value;
    ActionData* shown = data.get();
    playNode(node, shown, Collect, &data);
}

// With data, each track copies it and keeps kind 0, so event steps reach the play-end listener.
// Without data, the node itself supplies position and tag, and event steps go to the listener
// registered under SkillWithoutData. An unknown skill or list reports the end of the data at once.
void ActionListController::PlaySkillAction(INode* node, int skillId, ActionData* data)
{
    const auto skill = m_skills.find(skillId);
    if (skill == m_skills.end() || !hasList(skill->second))
    {
        if (data)
            playEnd(data);
        return;
    }
    const ActionListInfo* list = findList(skill->second);
    if (!list || (!data && !node))
        return;
    start(*list, [&](PlayingAction& playing, bool) {
        playing.node = node;
        playing.endData = data;
        if (data)
        {
            playing.own = data->bareCopy();
            playing.tag = tagOf(data->node);
            return;
        }
        playing.own = std::make_unique<ActionData>();
        playing.own->node = node;
        // The plain position, without the offsets anchoredData subtracts, so this path needs no
        // NodeInfo.
        playing.own->x = -node->getPosition().x;
        playing.own->y = -node->getPosition().y;
        playing.kind = SkillWithoutData;
        playing.tag = tagOf(node);
    });
}

// Calls PlayNextAction after an event step, which calls back here, so a run of events and the step
// behind it are handled in one call. The track may be deleted by the time this returns, and
// callers must not touch it afterwards.
void ActionListController::PlayAction(PlayingAction* playing)
{
    if (!playing || !playing->step)
        return;
    if (playing->step->value != 0)
    {
        PlayActionData(playing->node, playing, playing->step->value);
        return;
    }
    if (playing->kind != 0)
    {
        const auto listener = m_freePlayEnd.find(playing->kind);
        if (listener != m_freePlayEnd.end() && listener->second)
            listener->second(playing->userData);
    }
    else
    {
        // Taken out of the track before the hand-over, so the data goes out once; a second event
        // step in the same track sends null.
        ActionData* data = playing->endData;
        playing->endData = nullptr;
        if (data && data == playing->endDataCopy.get())
        {
            // The receiver takes the track's own copy; with nobody to receive it, it goes.
            if (m_playEnd)
                m_playEnd(playing->endDataCopy.release());
            else
                playing->endDataCopy.reset();
        }
        else
            playEnd(data);
    }
    PlayNextAction(playing);
}

void ActionListController::PlayNextAction(PlayingAction* playing)
{
    if (!playing)
        return;
    playing->step = playing->step ? playing->step->next.get() : nullptr;
    if (playing->step)
    {
        PlayAction(playing);
        return;
    }
    // Nothing may reach a track that is over.
    m_waiting.erase(playing);
    // Cleared only if it still points at this track, since the node may carry another one by now.
    if (playing->node && playing->node->getUserData() == playing)
        playing->node->setUserData(nullptr);
    delete playing;
}

// The step player has to arrange how the track goes on: either a node whose user data is this
// track, for OnActionEnd, or a call of WaitFor, for OnFrame.
void ActionListController::PlayActionData(INode* node, PlayingAction* playing, int value)
{
    if (m_stepPlayer)
        m_stepPlayer(node, playing, value);
}

bool ActionListController::OnActionEnd(INode* node)
{
    auto* playing = node ? static_cast<PlayingAction*>(node->getUserData()) : nullptr;
    if (!playing || !playing->step)
        return true;
    ActionInfo* next = playing->step->next.get();
    // Equal steps in a row replay on the same node. With 3, 3, 5 the first end restarts the
    // animation, and the second takes the node off the map and moves on to 5.
    if (next && next->value == playing->step->value)
    {
        playing->step = next;
        node->state = INode::kNoState;
        node->Play(0, 0.0f, false);
        return true;
    }
    // Done before the node is taken off the map, so that a further end reported for it finds no
    // track.
    node->setUserData(nullptr);
    if (node->getParent())
        if (BaseScene* scene = SceneManager::GetInstance()->GetCurScene())
            if (NormalMap* map = scene->GetMapLayer())
                map->RemoveNode(node);
    PlayNextAction(playing);
    return true;
}

// A wait of 0.5 with frames of 0.2 ends on the third frame; the time left over isn't carried into
// the next step. Adding entries to a std::map leaves the iterator valid, but a track that begins
// to wait during the loop may be visited in the same pass and lose dt at once.
void ActionListController::OnFrame(float dt)
{
    for (auto entry = m_waiting.begin(); entry != m_waiting.end();)
    {
        entry->second -= dt;
        if (entry->second > 0)
        {
            ++entry;
            continue;
        }
        PlayingAction* playing = entry->first;
        // The entry goes before the track moves on: its next step may wait again, and its end frees it.
        entry = m_waiting.erase(entry);
        PlayNextAction(playing);
    }
}

void ActionListController::PlayEffect(INode* node, int effectId)
{
    EffectPlayer::GetInstance()->Play(node, effectId);
}
