/*
 * Builds a figure from its layout, plays the timeline for its face and direction, and runs its HP
 * bar and the effects that carry its body along a track. Figures of one file take their faces from
 * a common table, which init fetches once the layout is read. setDirection turns an angle into one
 * of six directions, and applyModelInfo looks up the timeline for it. During a track effect the
 * body hangs in the effect's tree; the effect's callback brings it home, and clear() and the
 * destructor disarm that callback.
 */
#include "scene/models/CFigureModel.h"

#include "Engine/actions/Actions.h"
#include "core/Log.h"
#include "core/SSAutoProduct.h"
#include "data/ToyType.h"
#include "data/settings/ClientGlobalManager.h"
#include "scene/map/MapInfo.h"
#include "scene/models/CFadeToRecur.h"
#include "scene/models/ModelHelpers.h"
#include "ui/layout/UIMembers.h"
#include "ui/widgets/CUINode.h"

#include <cstdio>
#include <numbers>

using engine::Node;
using engine::Point;
namespace act = engine::act;

namespace
{

const SSAutoProduct<E_TOY_TYPE, IModel>::Registration<CFigureModel> registration(E_TOY_TYPE::Soldier);

// As they look on the screen.
enum FigureDirection
{
    UpRight,
    Right,
    DownRight,
    DownLeft,
    Left,
    UpLeft,
};

// By sixteenths of a turn in cell space.
constexpr std::array ModelDir{UpRight,  UpRight,  UpLeft,    UpLeft,    UpLeft,    Left,  Left,  DownLeft,
                              DownLeft, DownLeft, DownRight, DownRight, DownRight, Right, Right, UpRight};

constexpr int kBarZOrder = 1;

// The local reference keeps the node alive between the two parents, when nothing else may hold it.
void moveToParent(Node& node, Node& parent)
{
    const engine::Ref<Node> held(&node);
    node.removeFromParent();
    parent.addChild(&node);
}

} // namespace

void showError(const char* first, const char* second)
{
    if (first && second)
        std::printf("%s, %s\n", second, first);
}

CFigureModel::~CFigureModel()
{
    _dropTrackEffect();
}

// If the layout can't be read, the model stays without a face table, and applyModelInfo then does
// nothing.
void CFigureModel::init(const char* modelFile, eSceneType scene, eModelFlag flags)
{
    if (!modelFile)
        return;
    CModel::init(modelFile, scene, flags);
    clear();
    m_root = readLayout();
    if (!m_root)
        return;

    if (auto* root = dynamic_cast<CUINode*>(m_root.get()))
        root->initScale(getModelScale());
    m_faces = _faceTableOf(m_modelFile, *m_timeline);
    _drawJitter();
    addRootNodeToMyScene();
}

void CFigureModel::clear()
{
    // The effect goes first, since its callback works on this model's body and shadow.
    _dropTrackEffect();
    CModel::clear();
    m_faces = nullptr;
    m_barRoot = {};
    m_hpBackground = {};
    m_hpBar = {};
}

float CFigureModel::getModelScale() const
{
    return ClientGlobalManager::singleton()->soldierModelScale;
}

std::shared_ptr<const CFigureModel::FaceTable> CFigureModel::_faceTableOf(const std::string& file,
                                                                          const engine::TimelinePlayer& timeline)
{
    // Made with new and never deleted, so the tables stay usable while other statics are destroyed
    // at exit.
    static auto* tablesByFile = new FaceTableCache<FaceTable>;
    return tablesByFile->find(file, [&timeline](FaceTable& faces) {
        for (const engine::TimelineInfo& info : timeline.getTimelines())
        {
            const FaceTimelineName name(info.name);
            ModelInfo& face = faces[name.face];
            // Numbers count from 1 in the order of FigureDirection, so 2 fills Right. Numbers
            // outside the table are passed over.
            if (name.number >= 1 && name.number <= std::ssize(face))
                face[name.number - 1].timelineId = info.id;
        }
        for (auto& [name, face] : faces)
            _completeDirections(face);
    });
}

// Only the right-hand directions come from the layout; the left-hand ones are their mirror images
// and replace whatever was read for them. The fallback to UpRight has to run first, so that the
// mirrored ones get it too. If UpRight is missing as well, the gap stays and applyModelInfo skips
// it.
void CFigureModel::_completeDirections(ModelInfo& face)
{
    for (const FigureDirection drawn : {Right, DownRight})
    {
        if (face[drawn].timelineId == engine::TimelineInfo::kNone)
            face[drawn] = face[UpRight];
    }
    face[DownLeft] = {face[DownRight].timelineId, true};
    face[Left] = {face[Right].timelineId, true};
    face[UpLeft] = {face[UpRight].timelineId, true};
}

// An angle of 1 gives 2.55 sixteenths, so sector 2, which is UpLeft. An angle of -0.1 gives sector
// -1, which wraps to 15, UpRight. Angles that are not finite leave the direction as it is.
void CFigureModel::setDirection(float angle)
{
    if (!std::isfinite(angle))
        return;
    constexpr int kSectors = ModelDir.size();
    const float sixteenths = 2 * static_cast<float>(angle * 4 / std::numbers::pi);
    // An angle outside (0, 2 pi] wraps round, rather than reading past the table.
    const auto sector = static_cast<int>(std::fmod(std::floor(sixteenths), kSectors));
    changeFace(ModelDir[(sector + kSectors) % kSectors]);
}

void CFigureModel::applyModelInfo()
{
    if (!m_faces || m_faceName.empty() || m_faceDirection < UpRight || m_faceDirection > UpLeft)
        return;
    const auto face = m_faces->find(m_faceName);
    if (face == m_faces->end())
        return;
    const Direction& direction = face->second[m_faceDirection];
    if (direction.timelineId == engine::TimelineInfo::kNone)
        return;

    // Set for unmirrored directions too, or the flip of the one before would remain.
    m_root->setScaleX(direction.mirrored ? -1 : 1);
    m_timeline->run(direction.timelineId);
}

// A shift centred on the given place: a fraction of 0.5 moves nothing, and 0 moves by minus half
// of halfCell. It is drawn once per init, so the figure keeps its shift and doesn't shake when it
// is placed again.
void CFigureModel::_drawJitter()
{
    const Point halfCell = cellToMap(0.5f, 0.5f) - cellToMap(0, 0);
    const Point fractions = randomFractions();
    m_jitter = Point(fractions.x * halfCell.x, fractions.y * halfCell.y) - halfCell / 2;
}

void CFigureModel::SetLayerPosition(float x, float y)
{
    CModel::SetLayerPosition(x + m_jitter.x, y + m_jitter.y);
}

float CFigureModel::getZOrder()
{
    return getCoverHeight().value_or(m_root ? m_root->getPositionY() : 0);
}

const char* CFigureModel::getBarLayout() const
{
    return "resource/scene/s_h_ap_bar.ccbi";
}

void CFigureModel::bindBars(const UIMembers& members)
{
    m_hpBackground = members["m_pHPBarBG"].hide();
    m_hpBar = ModelBar(members["m_pHPBar"].hide().node());
}

void CFigureModel::ensureHPBar()
{
    // m_barRoot is set only after a successful read, so a failed one is tried again at the next
    // call.
    if (!m_barRoot)
    {
        Node* root = readWidgets(getBarLayout(), [this](const UIMembers& members) { bindBars(members); });
        if (!root)
            return;
        root->setZOrder(kBarZOrder);
        AddToInfoNode(root);
        m_barRoot = root;
    }
    m_barRoot.show();
}

void CFigureModel::setBarStyle(eModelHPBarStyle style)
{
    m_autoHide = hidesItself(style);
}

void CFigureModel::showHP(bool show, eModelHPBarStyle style)
{
    if (!m_infoNode)
        return;
    if (!show)
    {
        m_barRoot.hide();
        return;
    }
    ensureHPBar();
    setBarStyle(style);
    // bindBars hid these two one by one, so showing their root is not enough.
    m_hpBar->show();
    m_hpBackground.show();
}

void CFigureModel::updateBar(const ModelBar& bar, float ratio, int colour) const
{
    if (colour != kKeepColour)
        bar.setPackedColour(colour);
    bar.setRatio(ratio);
}

void CFigureModel::updateHP(float ratio, int colour)
{
    updateBar(m_hpBar, ratio, colour);
    if (!m_hpBar || !m_autoHide)
        return;

    const auto seconds = static_cast<float>(ClientGlobalManager::singleton()->hpDelayHideTime);
    const auto hide = [](Node* root) { root->setVisible(false); };
    // The countdown of the update before is stopped, or it would hide the bar too early.
    m_barRoot.show().stopActions().runAction(act::sequence({act::delay(seconds), act::callWithNode(hide)}));
}

// Gives the effect's ID, or 0 when nothing was started. The effect needs a timing and a track
// node, and a missing track is logged once per effect id.
unsigned CFigureModel::playTrackEffect(int effectId)
{
    const ISceneEffectPtr effect = findEffect(effectId);
    const std::optional<EffectTiming> timing = effect ? timingOf(*effect) : std::nullopt;
    if (!timing)
        return 0;
    Node* track = effect->getNode("m_pTrack") ? effect->getNode("m_pTrack") : effect->getNode("track");
    if (!track)
    {
        static auto& named = *new OncePerKey<>;
        if (named.first(effectId))
            LOG_ERROR("effect id=%d has no 'track' node.", effectId);
        return 0;
    }

    // The body must be home before it can leave again.
    if (m_trackEffect)
        m_trackEffect->stop();
    Node* layer = getLayer(eMapContentLevel::Effect);
    // Tested after the old effect has stopped, because _carryBody takes the body's present parent
    // as its home.
    if (!layer || !m_body || !m_body->getParent())
        return 0;

    // Measured while the body is still at home, so the effect starts where the figure stands.
    effect->setPosition(positionIn(*layer, *m_body));
    layer->addChild(effect);
    _carryBody(*effect, *track, timing->delay, timing->duration);
    return effect->getID();
}

void CFigureModel::_carryBody(ISceneEffect& effect, Node& track, float delay, float duration)
{
    const auto fade = engine::makeRef<CFadeToRecur>(duration, 0);
    auto* shadow = dynamic_cast<engine::Tintable*>(m_shadow.get());
    const std::uint8_t shadowOpacity = shadow ? shadow->getOpacity() : 0;

    // clear() disarms this, so the model and its nodes are there when it runs.
    effect.getCallBack() = [this, fade, home = m_body->getParent(), shadow, shadowOpacity](ISceneEffect*) {
        m_trackEffect.reset();
        // The figure stays hidden after the effect, with its opacities put back for when it is
        // shown again.
        setVisible(false);
        moveToParent(*m_body, *home);
        // If the effect ends during the delay, the fade has noted no nodes yet and this changes
        // nothing.
        fade->restore();
        if (shadow)
        {
            // A fade still running would overwrite the opacity that is put back.
            m_shadow->stopAllActions();
            shadow->setOpacity(shadowOpacity);
        }
    };
    m_trackEffect = &effect;

    track.setVisible(true);
    moveToParent(*m_body, track);
    m_root->stopAllActions();
    if (m_shadow)
        m_shadow->runAction(act::fadeOut(duration));
    m_body->runAction(act::sequence({act::delay(delay), fade}));
}

// The callback is removed before the effect leaves its parent, so the removal can't call back into
// a model that is being cleared or destroyed.
void CFigureModel::_dropTrackEffect()
{
    if (ISceneEffect* effect = std::exchange(m_trackEffect, nullptr))
    {
        effect->getCallBack() = nullptr;
        effect->removeFromParent();
    }
}
