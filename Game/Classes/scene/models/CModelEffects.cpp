// What a model plays: effects on itself and on the ground, projectiles, raised texts and sounds.
#include "Engine/actions/Actions.h"
#include "core/Log.h"
#include "core/audio/AudioManager.h"
#include "data/battle/EffectConfigManager.h"
#include "data/settings/ClientGlobalManager.h"
#include "scene/BaseScene.h"
#include "scene/EffectPlayer.h"
#include "scene/SceneManager.h"
#include "scene/effects/CAnimatedTextEffect.h"
#include "scene/models/CBulletAction.h"
#include "scene/models/CModel.h"
#include "scene/models/ModelHelpers.h"
#include "ui/dialog/CUIDialogManager.h"

using engine::Node;
using engine::Point;
namespace act = engine::act;

namespace
{

// Keeps a burst of identical hits from piling up on one model.
constexpr int kMaxEffectsOfOneId = 6;
// Info nodes on the same layer are ordered by minus their height, so at any positive height they
// stay behind the texts.
constexpr int kRaisedTextZOrder = 2;

// A curve that bulges towards a random point of the box between its ends, gathering speed.
engine::IntervalAction* swoop(Point start, Point end, float seconds)
{
    constexpr float kTwoThirds = 0.6667f;
    constexpr float kEaseRate = 1.5f;

    const Point span = end - start;
    const Point fractions = randomFractions();
    // With a span of (300, 90) and fractions of (0.5, 0.5) the control points are (100, 30) and
    // (200, 60) from the start, which is a straight line. Fractions of (1, 0) give (200, 0) and
    // (300, 30), a curve that swings out sideways first.
    const Point firstControl = start + Point(fractions.x * span.x, fractions.y * span.y) * kTwoThirds;
    return act::easeIn(act::bezierTo(seconds, firstControl, firstControl + span / 3, end), kEaseRate);
}

} // namespace

// The point is in the returned node's own space and is reset first, so it is the origin for types
// that don't set it. A hit node of 40 by 60 has its centre at (20, 30). Null means that the layout
// lacks the node.
Node* CModel::getEffNode(Point& point, eEffectType type) const
{
    point = {};
    switch (type)
    {
    case eEffectType::HitCentre:
        if (m_hit)
            point = m_hit->getContentSize().centre();
        return m_hit;
    case eEffectType::HitRandom:
        if (m_hit)
        {
            const Point fractions = randomFractions();
            point = {fractions.x * m_hit->getContentSize().width, fractions.y * m_hit->getContentSize().height};
        }
        return m_hit;
    case eEffectType::Buff:
        return m_buff;
    case eEffectType::Fire:
        return m_fire;
    }
    return nullptr;
}

// World space is the common ground between models and layers: callers convert the point into the
// layer they draw on.
std::optional<Point> CModel::_effectPoint(eEffectType type) const
{
    Point point;
    const Node* node = getEffNode(point, type);
    return node ? std::optional(node->convertToWorldSpace(point)) : std::nullopt;
}

// Gives the effect's id as the handle for stopEffect(), or 0 if nothing was played.
unsigned CModel::playEffect(int effectId, eEffectType where)
{
    // With six of one id running, a seventh is refused until one of them finishes.
    if (m_effectCounts[effectId] >= kMaxEffectsOfOneId)
        return 0;
    const ISceneEffectPtr effect = findEffect(effectId);
    if (!effect)
        return 0;

    Point point;
    // The effect's own tag takes precedence over the caller's type. The point then stays at the
    // origin of the tagged node.
    Node* holder = tryGetNode(effect->getNodeTag());
    if (!holder)
        holder = getEffNode(point, where);
    if (!holder)
        return 0;

    // The callback holds a bare this, which is why _dropEffects() must cut it before the model
    // goes. Counting down only when an entry was erased keeps the count right if an effect reports
    // its end twice.
    effect->getCallBack() = [this, effectId](ISceneEffect* finished) {
        if (m_runningEffects.erase(finished->getID()) > 0)
            --m_effectCounts[effectId];
    };
    ++m_effectCounts[effectId];
    m_runningEffects[effect->getID()] = effect;
    effect->setPosition(point);
    holder->addChild(effect);
    return effect->getID();
}

bool CModel::stopEffect(unsigned handle)
{
    if (const auto running = m_runningEffects.find(handle); running != m_runningEffects.end())
    {
        // The copy keeps the effect alive through stop(), whose callback may erase the map's own
        // reference to it.
        ISceneEffectPtr(running->second)->stop();
        return true;
    }
    BaseScene* scene = GetMyScene();
    return scene && scene->StopGroundEffect(handle);
}

void CModel::_dropEffects()
{
    // The map is emptied before the loop, so nothing done to an effect here can disturb the
    // iteration.
    for (const auto& [handle, effect] : std::exchange(m_runningEffects, {}))
    {
        effect->getCallBack() = nullptr;
        effect->removeFromParent();
    }
    m_effectCounts.clear();
}

unsigned CModel::playGroundEffect(int effectId, float x, float y)
{
    BaseScene* scene = GetMyScene();
    return scene ? scene->PlayGroundEffect(effectId, x, y) : 0;
}

// Handles two kinds: a line is stretched between the two models at once, anything else flies to
// its end. A flying projectile isn't entered in m_runningEffects, so clear() leaves it in the air.
unsigned CModel::setProjectileEffect(int effectId, ProjectileModelParam& param, IModel* target)
{
    const ISceneEffectPtr effect = findEffect(effectId);
    const std::optional<Point> muzzle = effect ? _effectPoint(param.fromNode) : std::nullopt;
    Node* layer = getLayer(eMapContentLevel::Effect);
    if (!muzzle || !layer)
        return 0;

    const Point start = layer->convertToNodeSpace(*muzzle);
    if (effect->getConfig()->type == EffectConfig::TypeLine)
        return _showBeam(*effect, *layer, start, target, param.toNode);

    const Point end = _projectileEnd(param, target, *layer);
    if (param.landingEffectId != 0)
        _playOnLanding(*effect, param.landingEffectId, end);

    Node* body = effect->getNode("body");
    const float seconds = static_cast<float>(param.flightTimeMs) / 1000;
    const auto gravity = static_cast<float>(effect->getConfig()->gravity);
    // The effect itself carries the actions, while the flight is also given the "body" node if
    // there is one, else the effect again. A flight time of 450 ms becomes 0.45 seconds.
    auto* flight = engine::make<CBulletAction>(start, end, seconds, gravity, body ? body : effect.get());
    effect->setPosition(start);
    layer->addChild(effect, static_cast<int>(start.y * kZOrdersPerPixel));
    // The effect owns this action, so a strong reference captured here would make a cycle. The
    // plain pointer holds because the action runs on that very effect.
    effect->runAction(act::sequence({flight, act::call([projectile = effect.get()] { projectile->onActionDone(); })}));
    return effect->getID();
}

Point CModel::_projectileEnd(const ProjectileModelParam& param, IModel* target, const Node& layer) const
{
    const auto* targetModel = dynamic_cast<const CModel*>(target);
    const std::optional<Point> mark = targetModel ? targetModel->_effectPoint(param.toNode) : std::nullopt;
    // A target without that node is aimed at by its cell, not at the map's corner.
    return mark ? layer.convertToNodeSpace(*mark) : cellToMap(param.toX, param.toY);
}

// Needs a map: setProjectileEffect() calls this only after finding a layer on it. The cell is
// worked out now, so the callback needs neither the model nor the target.
void CModel::_playOnLanding(ISceneEffect& projectile, int effectId, Point end) const
{
    const Point cell = getMap()->GetCellPosition(static_cast<int>(end.x), static_cast<int>(end.y));
    // The projectile may outlive this model, and be finished by the end of its scene.
    projectile.getCallBack() = [scene = m_scene, effectId, cell](ISceneEffect*) {
        // Looked up again by scene type on landing, as the map may have gone during the flight;
        // then nothing is played.
        SceneManager* scenes = SceneManager::GetInstance();
        if (scenes->GetSpecifyMap(scene))
            scenes->GetSpecifyScene(scene)->PlayGroundEffect(effectId, cell.x, cell.y);
    };
}

unsigned CModel::_showBeam(ISceneEffect& beam, Node& layer, Point start, IModel* target, eEffectType to)
{
    const auto* targetModel = dynamic_cast<const CModel*>(target);
    if (!targetModel)
    {
        // Each effect id is reported once, however often its beam is fired without a usable
        // target.
        static auto& named = *new OncePerKey<>;
        if (named.first(beam.getConfig()->id))
            LOG_ERROR("pTargetModel is NULL effect id=%d", beam.getConfig()->id);
        return 0;
    }
    const std::optional<Point> mark = targetModel->_effectPoint(to);
    if (!mark)
        return 0;

    beam.getCallBack() = [this](ISceneEffect* finished) { m_runningEffects.erase(finished->getID()); };
    // Entered among the running effects, so stopEffect() and clear() reach the beam. It isn't
    // counted in m_effectCounts, so the limit per id doesn't apply.
    m_runningEffects[beam.getID()] = &beam;
    stretchBetween(beam, start, layer.convertToNodeSpace(*mark));
    layer.addChild(&beam);
    return beam.getID();
}

// Sends an effect from the model to a control of a dialog. It flies on the dialog's root and isn't
// tracked here, so it goes on after clear().
void CModel::doUIMoveEffect(int effectId, eEffectType from, const char* uiName, const char* control)
{
    if (!uiName || !control)
        return;
    CUIDialogManager* dialog = CUIDialogManager::getUIByName(uiName);
    Node* layer = dialog ? dialog->getRootNode() : nullptr;
    if (!layer)
    {
        // No error: the rage ghost asks for the raid's HUD in replays and the arena too, where it is rightly absent.
        // It asks at every hit, so each dialog is named once.
        static auto& named = *new OncePerKey<std::string>;
        if (named.first(uiName))
            LOG_INFO("ui '%s' not found.", uiName);
        return;
    }
    const std::optional<Point> origin = _effectPoint(from);
    if (!origin)
        return;

    Node* goal = nullptr;
    Node* goalParent = nullptr;
    Point goalCentre;
    if (!dialog->getController(goal, goalParent, control, 0, goalCentre.x, goalCentre.y) || !goal)
    {
        static auto& named = *new OncePerKey<std::string>;
        if (named.first(std::string(uiName) + '.' + control))
            LOG_ERROR("controller '%s' not found.", control);
        return;
    }

    const ISceneEffectPtr effect = findEffect(effectId);
    const std::optional<EffectTiming> timing = effect ? timingOf(*effect) : std::nullopt;
    if (!timing)
        return;

    const Point start = layer->convertToNodeSpace(*origin);
    // The centre is in the control's own space, so it passes through world space to reach the
    // layer on which the effect moves.
    const Point end = layer->convertToNodeSpace(goal->convertToWorldSpace(goalCentre));
    effect->setPosition(start);
    layer->addChild(effect);
    // During the delay the effect is already shown, waiting at its start.
    effect->runAction(act::sequence({act::delay(timing->delay), swoop(start, end, timing->duration)}));
}

void CModel::raiseText(const char* text, const TextInfo* style)
{
    raiseTextWithEffect("resource/building/e_b_head_num.ccbi", text, style);
}

void CModel::raiseTextWithEffect(const char* layoutFile, const char* text, const TextInfo* style)
{
    Node* layer = getLayer(eMapContentLevel::Info);
    if (!m_infoNode || !layer)
        return;
    // The style is dereferenced below, so a null one is replaced by what the manager gives for
    // this id.
    if (!style)
        style = TextConfigManager::singleton()->getConfig("no such tid");

    // The text hangs on the layer, not on the info node, so it stays where it was raised while the
    // model walks on, and ReorderInfoNode() doesn't stack it.
    const Point start = layer->convertToNodeSpace(m_infoNode->convertToWorldSpace({}));
    CAnimatedTextEffect* raised = CAnimatedTextEffect::raiseOne(layoutFile, text, *style, start);
    raised->setPosition(start);
    layer->addChild(raised, kRaisedTextZOrder);
}

// A model has no means to stop a sound, so none of its sounds loops.
void CModel::playSound(const char* file, bool /*loop*/)
{
    AudioManager::singleton()->PlayEffect(file, false);
}

void CModel::onShakeScreen()
{
    const ClientGlobalManager* settings = ClientGlobalManager::singleton();
    // Shakes the content of the whole map, not just this model.
    if (const NormalMap* map = getMap())
        EffectPlayer::Shake(map->GetContentNode(), settings->shakeRange, settings->attenuation);
}
