/*
 * Shows a building on the map: reads its layout, picks the timeline for its face and direction,
 * and adds effects such as the jump, the tint, the fence, the move arrows and the footer. init()
 * and reload() share internalInit(), which binds the layout's parts and hangs the layout under a
 * root node of its own. unload() drops the nodes but keeps what reload() needs to put the same
 * state back. Methods may be called without a loaded layout, so they test the parts they use.
 */
#include "scene/models/CBuildModel.h"

#include "Engine/actions/Actions.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "core/SSAutoProduct.h"
#include "core/SSTimer.h"
#include "data/ToyType.h"
#include "data/city/BuildConfigManager.h"
#include "data/settings/ClientGlobalManager.h"
#include "scene/loaders/CActionManagerForModel.h"
#include "scene/loaders/CNodeLoaderLibraryForModel.h"
#include "scene/map/MapInfo.h"
#include "scene/models/CBuildRotateAction.h"
#include "scene/models/ModelHelpers.h"
#include "ui/UIHelpers.h"
#include "ui/layout/SimpleCCBReader.h"

#include <numbers>

using engine::Node;
using engine::Sprite;
namespace act = engine::act;

namespace
{

// Registers the class for the Building type during static initialisation, before any model is
// asked for by type.
const SSAutoProduct<E_TOY_TYPE, IModel>::Registration<CBuildModel> registration(E_TOY_TYPE::Building);

// A larger suffix is a stray name, not a direction: it must not blow the table up.
constexpr int kMaxDirections = 360;
constexpr int kJumpActionTag = static_cast<int>(0xEFFEC6E9);
constexpr int kGroundOverlayTag = 7865901;
constexpr int kArrowFadeOutTag = 1;
constexpr float kArrowFadeSeconds = 0.15f;
// Below every cell of the map, so in front of every other building.
constexpr float kFloatingCell = -10;

// Into the range from 0 up to, but without, `period`.
float wrap(float value, float period)
{
    // fmod keeps the sign, so -90 with a period of 360 becomes 270. The second fmod is for tiny
    // negative rests, where adding the period can round up to the period itself.
    const float rest = std::fmod(value, period);
    return rest < 0 ? std::fmod(rest + period, period) : rest;
}

void setOpacity(Node* node, std::uint8_t opacity)
{
    if (auto* tint = dynamic_cast<engine::Tintable*>(node))
        tint->setOpacity(opacity);
}

} // namespace

CBuildModel::CBuildModel() = default;

CBuildModel::~CBuildModel()
{
    hideMenuBar();
    if (m_menuBarHolder)
        m_menuBarHolder->removeFromParent();
}

Node* CBuildModel::createNodeFromConfig(const BuildConfigLV* level)
{
    if (!level)
        return nullptr;
    SimpleCCBReader reader;
    Node* picture = reader.ReadCCBI(CNodeLoaderLibraryForModel::sharedLoaderLibraryForUI(), level->modelFile);
    engine::TimelinePlayer* timeline = engine::TimelinePlayer::of(picture);
    // A picture without a timeline is returned as read, without the scale and offset set below.
    if (!timeline)
        return picture;

    timeline->run("idle_1");
    for (const auto& [name, node] : reader.members().all())
    {
        if (name == "fence" || name.starts_with("movearrow_"))
            safeVisible(node, false);
    }
    // A building that is nothing but its ground keeps it.
    const Node* body = reader.members().probe("body");
    // The body counts as drawn when it is a sprite or has children; an empty node does not.
    if (body && (dynamic_cast<const Sprite*>(body) || body->getChildrenCount() > 0))
        safeVisible(reader.members().probe("ground"), false);

    if (level->building)
    {
        picture->setScale(level->building->modelShowScale);
        picture->setPositionY(level->building->shopOffset);
    }
    return picture;
}

void CBuildModel::init(const char* modelFile, eSceneType scene, eModelFlag flags)
{
    if (!modelFile)
        return;
    // The old model goes first, since the base class's init sets the file that internalInit()
    // reads. A null file returns earlier and leaves the old model in place.
    clear();
    CModel::init(modelFile, scene, flags);
    internalInit();
}

void CBuildModel::internalInit()
{
    Node* layout = readLayout();
    if (!layout)
        return;
    m_faces = _faceTableOf(m_modelFile, *m_timeline);
    _bindParts();

    m_root = Node::create();
    m_root->setScale(ClientGlobalManager::singleton()->buildModelScale);
    // Leads from the root node back to its model. It is a plain pointer, so it is valid only while
    // the model lives.
    m_root->setUserData(this);
    m_root->addChild(layout);
    addRootNodeToMyScene();
}

void CBuildModel::_bindParts()
{
    // Kept as the resting scale that doJump() returns to.
    m_bodyScale = m_body ? m_body->getScaleY() : 1;
    safeVisible(m_cover, false);

    m_fence = Widget(getMember("fence")).hide().stopActions().node();
    m_touchArea = Widget(getMember("area")).hide().node();
    for (std::size_t index = 0; index < m_moveArrows.size(); ++index)
        m_moveArrows[index] = Widget(getMember(numbered("movearrow_", static_cast<int>(index) + 1))).hide().node();

    m_ground = getMember("ground");
    bindToBatch(m_ground, eMapContentLevel::BuildBatch);
}

void CBuildModel::clear()
{
    CModel::clear();
    _clearInfo();
    for (auto* part : {&m_fence, &m_ground, &m_touchArea, &m_footer})
        part->reset();
    m_moveArrows = {};
    // These entries name sprites of the layout being dropped.
    m_tinted.clear();
    m_floating = false;
}

void CBuildModel::unload()
{
    // Carried over clear(), so that reload() can show the same face in the same direction.
    const std::string face = m_faceName;
    const int direction = m_faceDirection;
    clear();
    m_faceName = face;
    m_faceDirection = direction;
}

void CBuildModel::reload()
{
    // Does nothing while a model is loaded or before a file has been set.
    if (m_root || m_modelFile.empty())
        return;
    internalInit();
    changeFace(m_faceName, m_faceDirection);
    setLogicPosition(m_cell.x, m_cell.y);
    if (m_notice.hasContent)
        _makeBubble();
    _refreshBubble();
    _restoreTimers();
    showConstruct(m_fenceShown);
    // The stored layout is emptied first, or showFooterIcon() would take it as already shown and
    // return.
    showFooterIcon(std::exchange(m_footerLayout, {}));
}

float CBuildModel::getZOrder()
{
    // Floating outranks the cover, and the cover outranks the root's own height.
    if (m_floating)
        return cellToMap(kFloatingCell, kFloatingCell).y;
    if (m_cover)
        return getCoverHeight().value_or(0);
    return m_root ? m_root->getPositionY() : 0;
}

void CBuildModel::setFloat(bool floating)
{
    if (std::exchange(m_floating, floating) == floating)
        return;
    bindToBatch(m_ground, floating ? eMapContentLevel::MovingBatch : eMapContentLevel::BuildBatch);

    Node* layer = getLayer(floating ? eMapContentLevel::MovingModel : eMapContentLevel::Model);
    if (!m_root || !layer)
        return;
    // Without cleanup, so that running actions survive the change of layer.
    m_root->removeFromParentAndCleanup(false);
    layer->addChild(m_root);
}

std::shared_ptr<const CBuildModel::FaceTable> CBuildModel::_faceTableOf(const std::string& file,
                                                                        const engine::TimelinePlayer& timeline)
{
    // Shared by the models of one file, and never destroyed, so it does not depend on the order of
    // destruction at exit.
    static auto* tablesByFile = new FaceTableCache<FaceTable>;
    return tablesByFile->find(file, [&timeline](FaceTable& faces) {
        for (const engine::TimelineInfo& info : timeline.getTimelines())
        {
            const FaceTimelineName name(info.name);
            // Units ask for their attacks by number, and a building has just the one.
            std::vector<StaticModelInfo>& directions = faces[name.face == "attack" ? "attack_1" : name.face];
            // The face has been entered by now even if its number is refused, so its list may be
            // empty; callers test for that.
            if (name.number < 1 || name.number > kMaxDirections)
                continue;
            // Number 3 in an empty list makes three slots and fills the last. Slots whose timeline
            // is missing keep their default value.
            if (std::ssize(directions) < name.number)
                directions.resize(name.number);
            directions[name.number - 1].timelineId = info.id;
        }
    });
}

// The result points into the table that m_faces shares, so it must not outlive it.
const std::vector<CBuildModel::StaticModelInfo>* CBuildModel::getCurrentActionInfo() const
{
    if (!m_faces)
        return nullptr;
    const auto face = m_faces->find(m_faceName);
    return face != m_faces->end() ? &face->second : nullptr;
}

void CBuildModel::applyModelInfo()
{
    const std::vector<StaticModelInfo>* directions = getCurrentActionInfo();
    if (m_faceName.empty() || m_faceDirection < 0 || !directions || directions->empty())
        return;
    // A face may have fewer directions than the one before: direction 5 on a face with a single
    // direction becomes 0, and stays so.
    if (m_faceDirection >= std::ssize(*directions))
        m_faceDirection = 0;
    if (m_timeline)
        m_timeline->run((*directions)[m_faceDirection].timelineId);
}

void CBuildModel::setDirection(float angle)
{
    const std::vector<StaticModelInfo>* directions = getCurrentActionInfo();
    // An infinite angle or NaN would have no valid conversion to a direction number.
    if (!directions || directions->empty() || !std::isfinite(angle))
        return;

    // Half a sector is added, so that each direction is in the middle of the angles that show it.
    const auto count = static_cast<float>(directions->size());
    // With 8 directions, 22.5 degrees are added: 45 becomes 67.5 and gives direction 1, while 350
    // wraps to 12.5 and gives direction 0.
    const float degrees = wrap(180 / count + static_cast<float>(angle * 180 / std::numbers::pi), 360);
    m_angle = degrees / 360 * 2 * engine::kPi;
    changeFace(static_cast<int>(count * degrees / 360));
}

void CBuildModel::changeDirection(float angle, float radiansPerSecond, bool stopOnly)
{
    if (!m_root)
        return;
    // Ends a turn still under way, so that two never run at once.
    m_root->stopAllActions();
    if (!stopOnly)
        m_root->runAction(engine::make<CBuildRotateAction>(wrap(angle, 2 * engine::kPi), radiansPerSecond));
}

void CBuildModel::doJump(float duration, float scale)
{
    if (!m_body)
        return;
    // The scales are absolute, so a jump cut short does not change the resting size. With a
    // duration of 0.4, a scale of 1.2 and a body scale of 0.5, it grows to 0.6 in 0.2 s and
    // returns to 0.5 in the next 0.2 s.
    engine::Action* swell =
        act::sequence({act::scaleTo(duration / 2, scale * m_bodyScale), act::scaleTo(duration / 2, m_bodyScale)});
    swell->setTag(kJumpActionTag);

    CActionManagerForModel* actions = CActionManagerForModel::singleton();
    // An earlier swell would compete with the new one for the same scale.
    actions->removeActionByTag(kJumpActionTag, m_body);
    actions->addAction(swell, m_body, /*paused*/ false);
}

void CBuildModel::doTint(bool on)
{
    // The own colours are put back before any are recorded, so a second doTint(true) does not take
    // dimmed colours for the real ones.
    for (const auto& [sprite, ownColour] : std::exchange(m_tinted, {}))
    {
        if (sprite)
            sprite->setColor(ownColour);
    }
    if (!on)
    {
        CContinualRunner::UnRegisterRunner(this);
        return;
    }

    m_tintStartMs = SSTimer::getTimeCountMS();
    CUIWalkForNodes<Sprite>(m_body, [this](Sprite* sprite) { m_tinted.push_back({sprite, sprite->getColor()}); });
    CContinualRunner::RegisterRunner(this);
}

// The brightness swings between full and half in a triangle wave.
void CBuildModel::onContinualRun()
{
    constexpr int kPeriodMs = 2048;
    constexpr int kHalfPeriodMs = kPeriodMs / 2;

    // The difference is 0 or negative, and the mask brings it into 0 to 2047, which works because
    // the period is a power of two. After 512 ms the phase is 1536 and the brightness 1536 of
    // 2048, or 75%; after 1024 ms it is at its lowest, 50%.
    const auto phase = static_cast<int>((m_tintStartMs - SSTimer::getTimeCountMS()) & (kPeriodMs - 1));
    const int brightness = std::abs(phase - kHalfPeriodMs) + kHalfPeriodMs;
    const auto dim = [brightness](int channel) { return static_cast<std::uint8_t>(channel * brightness / kPeriodMs); };
    // Works from the recorded colour, not the current one, or each run would darken the sprite
    // further.
    for (const auto& [sprite, own] : m_tinted)
    {
        if (sprite)
            sprite->setColor({dim(own.r), dim(own.g), dim(own.b)});
    }
}

void CBuildModel::showConstruct(bool show)
{
    // Remembered even without a fence node, for reload() to apply.
    m_fenceShown = show;
    Widget(m_fence).setVisible(show).stopActions();
    if (engine::TimelinePlayer* timeline = engine::TimelinePlayer::of(m_fence); timeline && show)
        timeline->run(timeline->getAutoPlayId());
}

void CBuildModel::showGround(eGroundType type, const std::string* layout)
{
    if (!m_ground)
        return;
    switch (type)
    {
    case eGroundType::Normal:
        m_ground->setVisible(true);
        m_ground->removeChildByTag(kGroundOverlayTag);
        setOpacity(m_ground, engine::kOpaque);
        break;
    case eGroundType::None:
        // Hides the ground with its overlay but does not remove the overlay; only Normal does
        // that.
        m_ground->setVisible(false);
        break;
    case eGroundType::Overlay:
        if (layout)
            _showGroundOverlay(*layout);
        break;
    }
}

void CBuildModel::_showGroundOverlay(const std::string& layout)
{
    // The ground stays visible at zero opacity, because a hidden node would hide the overlay
    // beneath it too.
    m_ground->setVisible(true);
    setOpacity(m_ground, 0);
    Node* overlay = readWidgets(layout);
    if (!overlay)
        return;
    // The old overlay goes only once the new one has been read.
    m_ground->removeChildByTag(kGroundOverlayTag);
    overlay->setTag(kGroundOverlayTag);
    overlay->setPosition(m_ground->getContentSize().width / 2, 0);
    m_ground->addChild(overlay);
}

void CBuildModel::showMoveArrow(bool show)
{
    // The first arrow decides for the whole set: sprites fade, other nodes switch at once.
    const bool fades = dynamic_cast<Sprite*>(m_moveArrows.front().get()) != nullptr;
    const auto hide = [](Node* arrow) { arrow->setVisible(false); };

    for (Node* arrow : m_moveArrows)
    {
        if (!arrow)
            continue;
        // One that is still fading out counts as hidden, or it would vanish after being shown again.
        const bool leaving = arrow->getActionByTag(kArrowFadeOutTag) != nullptr;
        if (show == (arrow->isVisible() && !leaving))
            continue;
        // An arrow that fades out stays visible until the end of its sequence hides it.
        arrow->setVisible(show || fades);
        if (!fades)
            continue;

        // Also stops a fade-out under way, whose last step would hide an arrow just shown again.
        arrow->stopAllActions();
        if (show)
            arrow->runAction(act::fadeIn(kArrowFadeSeconds));
        else
            arrow->runAction(act::sequence({act::fadeOut(kArrowFadeSeconds), act::callWithNode(hide)}))
                ->setTag(kArrowFadeOutTag);
    }
}

void CBuildModel::showFooterIcon(const std::string& layout)
{
    if (layout == m_footerLayout)
        return;
    // Stored before the root is tested, so a footer asked for while the model is unloaded appears
    // on reload().
    m_footerLayout = layout;
    if (!m_root)
        return;
    if (m_footer)
        m_footer->removeFromParent();
    m_footer = layout.empty() ? nullptr : readWidgets(layout);
    m_root->addChild(m_footer);
}
