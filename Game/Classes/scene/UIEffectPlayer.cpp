/*
 * Reads the table of UI effects once and keeps track of the nodes that are flying for them.
 * MoveEffect starts a node and files it in m_running under a new handle; OnActionEnd takes it out
 * again through _remove, at once or after a delay. The running entries point into m_effects, so
 * the table's entries must not be replaced or erased after loading.
 */
#include "scene/UIEffectPlayer.h"

#include "Engine/actions/Actions.h"
#include "Engine/base/Scheduler.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "core/Log.h"
#include "data/TableReader.h"
#include "scene/nodes/ActionManager.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"

#include <cmath>
#include <cstdlib>

namespace act = engine::act;

namespace
{

constexpr const char* kFile = "xml/act/UIEffect.xml";
constexpr const char* kFlashPicture = "animation/20175/0.png.pvr.ccz";
constexpr const char* kTimer = "ui effects";
// The id, the type and two attributes that nothing reads come before the parameters.
constexpr std::size_t kLeadingAttributes = 4;

std::int16_t int16Of(const std::string& text)
{
    // Text that does not start with a number gives 0.
    return static_cast<std::int16_t>(std::atoi(text.c_str()));
}

} // namespace

UIEffectPlayer* UIEffectPlayer::GetInstance()
{
    if (!_Instance)
    {
        _Instance = new UIEffectPlayer;
        _Instance->retain(); // never destroyed
    }
    return _Instance;
}

UIEffectPlayer::UIEffectPlayer()
{
    _load();
}

void UIEffectPlayer::_load()
{
    const TableFile file(kFile);
    for (const TableRow& element : file.root().children())
    {
        // The values are taken by position and not by name, so the order of the attributes in the
        // XML matters.
        const std::vector<std::string> texts = element.attributeValues();
        if (texts.size() < kLeadingAttributes)
        {
            LOG_ERROR("%s: an effect has %zu of its four leading attributes", kFile, texts.size());
            continue;
        }
        auto effect = std::make_unique<UIEffectData>();
        effect->id = int16Of(texts[0]);
        effect->type = int16Of(texts[1]);
        effect->third = int16Of(texts[2]);
        effect->fourth = int16Of(texts[3]);
        // Parameters start at the fifth attribute: texts[4] becomes params[0], and texts[28] fills
        // the last of the 25. Further attributes are ignored, and parameters that the row lacks
        // stay 0.
        for (std::size_t index = kLeadingAttributes;
             index < texts.size() && index - kLeadingAttributes < effect->params.size(); ++index)
            effect->params[index - kLeadingAttributes] = std::strtof(texts[index].c_str(), nullptr);
        // If an id occurs twice, the later row wins.
        m_effects[effect->id] = std::move(effect);
    }
}

const UIEffectData* UIEffectPlayer::GetEffect(int id) const
{
    const auto found = m_effects.find(id);
    return found != m_effects.end() ? found->second.get() : nullptr;
}

INode* UIEffectPlayer::GetRunningNode(int handle) const
{
    const auto found = m_running.find(handle);
    return found != m_running.end() ? found->second.node.get() : nullptr;
}

int UIEffectPlayer::PlayEffect(int /*effectId*/, engine::Node* /*node*/, engine::Node* /*otherNode*/, int /*value*/)
{
    return kNoEffect;
}

void UIEffectPlayer::StopEffect(int /*handle*/) {}

int UIEffectPlayer::MoveEffect(int effectId, const engine::Point& from, const engine::Point& to, engine::Node* parent)
{
    const UIEffectData* effect = GetEffect(effectId);
    if (!effect || !parent)
        return kNoEffect;
    // The id is stored as a float. Converting one outside the range of int is undefined, so such
    // values, and NaN, which fails the comparison too, give no node.
    const float nodeId = effect->params[0];
    INode* node =
        std::fabs(nodeId) < 0x1p31f ? NodeManager::GetInstance()->GetNode(static_cast<int>(nodeId), 1) : nullptr;
    if (!node)
        return kNoEffect;

    parent->addChild(node);
    // The landing handler is set before the flight starts, so that the end of the flight finds it
    // in place.
    node->SetMoveEndEvent([this](INode* landed) { return OnMoveActionEnd(landed); });
    node->Play(0);
    node->setPosition(from);
    node->MoveTo(0, to.x, to.y);
    // Handles count up from 1 and so stay clear of kNoEffect, which is -1. The entry holds a
    // reference, which keeps the node alive until _remove even if its parent lets go of it.
    m_running[++m_lastHandle] = {effect, node};
    return m_lastHandle;
}

bool UIEffectPlayer::OnMoveActionEnd(INode* /*node*/)
{
    StopEffect(std::exchange(m_stopHandle, kNoEffect));
    if (INode* revealed = GetRunningNode(m_revealHandle))
        revealed->setVisible(true);
    if (m_flash)
        std::exchange(m_flash, nullptr)->removeFromParent();
    if (!m_flashParent)
        return true;

    engine::Sprite* flash = engine::Sprite::create(kFlashPicture);
    if (!flash)
        return true;
    flash->setBlendFunc({1, 1});
    flash->setOpacityModifyRGB(true);
    const engine::Size size = flash->getContentSize();
    if (size.width > 0 && size.height > 0)
    {
        flash->setScaleX(2.2f * m_flashSize.width / size.width);
        flash->setScaleY(2.2f * m_flashSize.height / size.height);
    }
    flash->setPosition(m_flashPosition);
    m_flashParent->addChild(flash);
    flash->runAction(act::sequence({act::fadeIn(0.15f), act::fadeOut(0.15f)}));
    m_flash = flash;
    return true;
}

void UIEffectPlayer::OnActionEnd(INode* node)
{
    for (const auto& [handle, running] : m_running)
    {
        if (running.node != node)
            continue;
        // A lingering effect with params[2] of 1.5 stays 1.5 seconds after its action; with 0 it
        // goes at once, like the other types. During the wait it is still in m_running, so its
        // handle keeps finding the node.
        if (running.effect->type == UIEffectData::kLingering && running.effect->params[2] > 0)
        {
            node->runAction(act::sequence(
                {act::delay(running.effect->params[2]), act::call([this, node] { DelayStopCallback(node); })}));
            return;
        }
        _remove(node);
        // The loop must end here, because _remove has erased the entry that it stands on.
        return;
    }
}

void UIEffectPlayer::DelayStopCallback(INode* node)
{
    _remove(node);
}

void UIEffectPlayer::_remove(INode* node)
{
    for (auto running = m_running.begin(); running != m_running.end(); ++running)
    {
        if (running->second.node != node)
            continue;
        // The reference is moved out before the erase, so the node outlives its entry. By the time
        // it leaves its parent, m_running no longer lists it.
        const engine::Ref<INode> keep = std::move(running->second.node);
        m_running.erase(running);
        keep->removeFromParent();
        return;
    }
}

void UIEffectPlayer::OnFrame(float seconds)
{
    bool anyFrameDriven = false;
    // The loop runs over a copy because stepping the frames can end an action, and OnActionEnd
    // then erases from m_running. The copy's references also keep the nodes alive for the whole
    // pass.
    for (const auto& [handle, running] : std::map<int, RunningData>(m_running))
    {
        if (running.effect->type != UIEffectData::kFrameDriven)
            continue;
        anyFrameDriven = true;
        ActionManager::GetInstance()->UpdateNodeFrame(running.node, seconds);
    }
    if (!anyFrameDriven)
    {
        engine::Scheduler::shared().unschedule(this, kTimer);
        m_frameDriverOn = false;
    }
}
