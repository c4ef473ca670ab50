/*
 * Reads a layout, takes its root as a child and listens to its timeline player. start() picks the
 * timeline whose completion means the end and runs it, or the chain leading to it;
 * onTimelineCompleted then compares names and finishes the effect. Without such a final timeline
 * completions are ignored, and the effect plays on until stop() or its exit from the scene.
 */
#include "scene/effects/CNormalSceneEffect.h"

#include "data/battle/EffectConfigManager.h"
#include "scene/loaders/CNodeLoaderLibraryForScene.h"
#include "ui/layout/SimpleCCBReader.h"
#include "ui/widgets/CUIParameterContainer.h"

using engine::TimelineInfo;
using engine::TimelinePlayer;

namespace
{

// Null for a chain that loops or breaks off.
const TimelineInfo* endOfChain(const TimelinePlayer& player, int firstId)
{
    const TimelineInfo* timeline = player.findTimeline(firstId);
    // A chain without repeats visits a timeline at most once, so the timeline count bounds the
    // walk. With two that chain to each other, both are visited, the count reaches 0 and the
    // result is null.
    for (std::size_t stepsLeft = player.getTimelines().size(); timeline && stepsLeft > 0; --stepsLeft)
    {
        if (timeline->chainedId == TimelineInfo::kNone)
            return timeline;
        timeline = player.findTimeline(timeline->chainedId);
    }
    return nullptr;
}

const TimelineInfo* lastUnchained(const TimelinePlayer& player)
{
    const TimelineInfo* last = nullptr;
    for (const TimelineInfo& timeline : player.getTimelines())
    {
        if (timeline.chainedId == TimelineInfo::kNone)
            last = &timeline;
    }
    return last;
}

} // namespace

CNormalSceneEffect::CNormalSceneEffect(const EffectConfig& config) : ISceneEffect(config)
{
    const auto keepMember = [this](engine::Object*, const std::string& name, Node* node) {
        m_members[name] = node;
        return false;
    };
    SimpleCCBReader reader;
    Node* root = reader.ReadCCBI(CNodeLoaderLibraryForScene::sharedLoaderLibrary(), config.file, keepMember);
    m_properties = reader.moveProperties();
    if (root)
        _adopt(*root);
}

void CNormalSceneEffect::_adopt(Node& root)
{
    m_root = &root;
    m_timeline = TimelinePlayer::of(&root);
    if (m_timeline)
        m_timeline->setListener(this);

    addChild(&root);
    // The effect takes over the root's anchor and its scaled size: 100 by 50 at scale 2 gives 200
    // by 100. Both must be set before getAnchorPointInPoints is read, which puts the root on the
    // effect's own anchor.
    setAnchorPoint(root.getAnchorPoint());
    const engine::Size& size = root.getContentSize();
    setContentSize({size.width * root.getScaleX(), size.height * root.getScaleY()});
    root.setPosition(getAnchorPointInPoints());
}

const engine::LayoutValue* CNormalSceneEffect::getProperty(const std::string& name) const
{
    // The root's own parameters win over the properties collected by the reader; a null root falls
    // through to the latter as well.
    const auto* parameters = dynamic_cast<const CUIParameterContainer*>(m_root.get());
    const engine::LayoutValue* value = parameters ? parameters->getNodeParameter(name) : nullptr;
    return value ? value : ISceneEffect::getProperty(name);
}

engine::Node* CNormalSceneEffect::getNode(const std::string& name) const
{
    const auto found = m_members.find(name);
    return found != m_members.end() ? found->second.get() : nullptr;
}

void CNormalSceneEffect::start()
{
    if (!m_timeline)
        return;
    if (const int autoPlayId = m_timeline->getAutoPlayId(); autoPlayId != TimelineInfo::kNone)
    {
        // Set before run, so that a completion reported during that call already finds it.
        m_finalTimeline = endOfChain(*m_timeline, autoPlayId);
        m_timeline->run(autoPlayId);
        return;
    }
    m_finalTimeline = lastUnchained(*m_timeline);
    if (m_finalTimeline && !m_finalTimeline->name.empty())
        m_timeline->run(m_finalTimeline->id);
}

void CNormalSceneEffect::stop()
{
    if (!m_root)
        return;
    m_root->stopAllActions();
    onActionDone();
}

void CNormalSceneEffect::onTimelineCompleted(const char* name)
{
    if (m_finalTimeline && m_finalTimeline->name == name)
        onActionDone();
}
