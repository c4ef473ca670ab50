/*
 * Carries what scenes share around one map: the opening view, the effects listed in the map file,
 * ground effects addressed by id, and the overlays for the defence zone and for placing. A derived
 * scene calls _takeMap first; most of the public methods check for a map, but the private helpers
 * count on it. Ground effects are held in a table until they report their end through a callback,
 * and that callback refers to this scene, which is why the destructor detaches it.
 */
#include "scene/BaseScene.h"

#include "Engine/base/Director.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"
#include "data/TableReader.h"
#include "scene/EffectManager.h"
#include "scene/effects/CSceneEffectManager.h"
#include "scene/loaders/CNodeLoaderLibraryForScene.h"
#include "scene/map/MapAreaManager.h"
#include "scene/models/CBuildModel.h"
#include "ui/layout/SimpleCCBReader.h"

#include <cstdlib>

namespace act = engine::act;

namespace
{

// The opening view makes the map this many windows wide.
constexpr float kOverviewWindows = 2.2f;

// One leg of the pulse, so a full cycle of dimming and brightening takes 3 seconds.
constexpr float kZonePulseSeconds = 1.5f;
constexpr std::uint8_t kZoneDimOpacity = 112;

constexpr const char* kOutlineTexture = "scene/s_coords_white_line.png";
// The picture is one cell, and outlines a block of 2 x 2.
constexpr float kOutlineScale = 2;
constexpr std::uint8_t kOutlineDimOpacity = 128;

// Missing numbers are 0.
std::vector<int> numbersOf(const TableRow& row, const char* attribute, std::size_t count)
{
    std::vector<int> numbers = row.integers(attribute);
    numbers.resize(count);
    return numbers;
}

// An effect without an Occurrence attribute plays every time the map's effects are loaded.
bool occurs(const TableRow& effect)
{
    constexpr int kPercent = 100;
    return !effect.has("Occurrence") || lrand48() % kPercent <= effect.integer("Occurrence");
}

} // namespace

BaseScene::BaseScene() = default;

BaseScene::~BaseScene()
{
    // The map and the effects may outlive the scene.
    for (const auto& [id, effect] : m_groundEffects)
        effect->getCallBack() = nullptr;
    // _takeMap gave the map a pointer to this scene, which must not stay behind in it.
    if (m_map)
        m_map->SetTarge(nullptr);
}

void BaseScene::_takeMap(int mapId, MapKind kind, bool drawNow, eSceneType type)
{
    m_map = CMapInfoManager::GetInstance()->GetMap(mapId, kind, drawNow);
    m_map->SetSceneType(type);
    m_map->SetTarge(this);
}

void BaseScene::_showOverview()
{
    // A window 1000 wide and a map 4400 wide give a scale of 0.5, which shows the map 2200 wide.
    // The test keeps a map without a width from causing a division by zero.
    if (m_map->GetMapWidth() > 0)
        m_map->SetZoomScale(engine::Director::shared().getWinSize().width * kOverviewWindows / m_map->GetMapWidth(), 0);
    m_map->CameraMoveToCentre();
}

void BaseScene::ResetAll()
{
    // These references are dropped even without a map. Releasing m_placeArea also makes the next
    // _fillPlaceArea create a new batch node instead of reusing one from the cleared map.
    m_pointMarker.reset();
    m_selectedNode.reset();
    m_placeArea.reset();
    m_specialWalls.clear();
    m_leadingWallCount = 0;
    if (!m_map)
        return;
    m_map->ClearNode(true);
    m_map->CameraMoveToCentre();
}

// Scene effects

void BaseScene::LoadSceneEffect()
{
    // The old managers go first, so loading again replaces the effects, and a map without a file
    // ends up with none.
    m_sceneEffects.clear();
    if (!m_map || m_map->GetMapInfo()->fileName.empty())
        return;
    m_map->GetContainer(eMapContentLevel::Overlay)->setScale(m_map->getMapLoadData().scaleX);

    const TableFile file(m_map->GetMapInfo()->fileName.c_str());
    for (const TableRow& effect : file.root().child("SceneEffect").children("Effect"))
    {
        // Null covers both an effect that lost its roll and one without a file; either is skipped.
        EffectManager* manager = occurs(effect) ? _addSceneEffect(effect, eMapContentLevel::Effect) : nullptr;
        if (manager && effect.has("PosRange"))
        {
            const std::vector<int> range = numbersOf(effect, "PosRange", 4);
            manager->enableRandomPosControl(range[0], range[1], range[2], range[3]);
        }
    }
}

BaseScene::EffectManager* BaseScene::_addSceneEffect(const TableRow& effect, eMapContentLevel level)
{
    if (!effect.has("File"))
        return nullptr;

    engine::TimelinePlayer* timeline = nullptr;
    engine::Node* root = SimpleCCBReader().ReadCCBI(CNodeLoaderLibraryForScene::sharedLoaderLibrary(),
                                                    effect.text("File"), nullptr, &timeline);
    if (root)
    {
        root->setScale(m_map->getMapLoadData().scaleX);
        m_map->GetContainer(level)->addChild(root);
    }

    // The manager is held by unique_ptr, so the returned pointer stays valid when the vector
    // grows, until m_sceneEffects is cleared.
    EffectManager* manager = m_sceneEffects.emplace_back(std::make_unique<EffectManager>(root, timeline)).get();
    if (effect.has("DelayRange"))
    {
        const std::vector<int> seconds = numbersOf(effect, "DelayRange", 2);
        manager->enableDelayControl(seconds[0], seconds[1]);
    }
    return manager;
}

// Ground effects

unsigned BaseScene::PlayGroundEffect(int effectId, float x, float y)
{
    const ISceneEffectPtr effect = m_map ? CSceneEffectManager::sharedManager()->GetEffectByID(effectId) : nullptr;
    if (!effect)
        return 0;

    effect->getCallBack() = [this](ISceneEffect* finished) { m_groundEffects.erase(finished->getID()); };
    // The effect must be in the table before it is positioned, because SetGroundEffectPos finds it
    // by id.
    m_groundEffects[effect->getID()] = effect;
    SetGroundEffectPos(effect->getID(), x, y);
    m_map->GetContainer(eMapContentLevel::Model)->addChild(effect);
    return effect->getID();
}

bool BaseScene::StopGroundEffect(unsigned id)
{
    // This local reference keeps the effect alive during stop, even if the finish callback erases
    // the table's entry meanwhile. An unknown id, including the 0 of a failed PlayGroundEffect,
    // returns false.
    const ISceneEffectPtr effect = GetSceneEffect(id);
    if (effect)
        effect->stop();
    return effect;
}

engine::Ref<ISceneEffect> BaseScene::GetSceneEffect(unsigned id) const
{
    const auto found = m_groundEffects.find(id);
    return found == m_groundEffects.end() ? nullptr : found->second;
}

void BaseScene::SetGroundEffectPos(unsigned id, float x, float y)
{
    if (const ISceneEffectPtr effect = GetSceneEffect(id))
        effect->setPosition(m_map->GetMapPositionByCell(0, x, y, true));
}

// Overlays

void BaseScene::ShowDefenseView(float duration)
{
    DefenseView* zone = MapAreaManager::singleton()->getDefenderArea();
    if (!m_map)
        return;

    m_map->GetContainer(eMapContentLevel::Model)->addChild(zone, CBuildModel::GroundZOrder + 1);
    // A positive duration fades the zone out once; zero or less makes it pulse until its actions
    // are stopped.
    if (duration > 0)
    {
        zone->runAction(act::fadeOut(duration));
        return;
    }
    zone->runAction(act::repeatForever(act::sequence(
        {act::fadeTo(kZonePulseSeconds, kZoneDimOpacity), act::fadeTo(kZonePulseSeconds, engine::kOpaque)})));
}

void BaseScene::showPlaceArea(const CellList* cells, unsigned durationMs)
{
    // The cast comes before the division to keep the fraction: 750 ms becomes 0.75, where whole
    // numbers would give 0.
    const float seconds = static_cast<float>(durationMs) / 1000;
    // Passing null cells is the request to hide the outlines.
    if (cells && m_map)
        _fillPlaceArea(*cells, seconds);
    else if (m_placeArea)
        _fadePlaceArea(seconds);
}

void BaseScene::_fillPlaceArea(const CellList& cells, float seconds)
{
    // One batch node is created on first use and then refilled. If the texture cannot be had,
    // nothing is drawn and the next call tries again.
    if (!m_placeArea)
    {
        m_placeArea = engine::SpriteBatchNode::create(kOutlineTexture);
        if (!m_placeArea)
            return;
        m_placeArea->setPositionY(m_map->GetAreaInfo(0)->halfCellHeight);
        m_map->GetContainer(eMapContentLevel::PlaceOutline)->addChild(m_placeArea);
    }

    // The new cells replace the earlier outlines, including any that are still fading out.
    m_placeArea->removeAllChildren();
    for (const auto& [x, y] : cells)
    {
        // A batch node draws its children with a single texture, so each outline has to use the
        // batch's own.
        auto* outline = engine::Sprite::createWithTexture(m_placeArea->getTexture());
        outline->setPosition(m_map->GetMapPositionByCell(0, x, y, true));
        outline->setScale(kOutlineScale);
        outline->setAnchorPoint({0.5f, 0});
        // Each outline first appears from nothing over one leg; the later rounds swing only
        // between kOutlineDimOpacity and opaque.
        outline->setOpacity(0);
        outline->runAction(act::repeatForever(
            act::sequence({act::fadeTo(seconds, engine::kOpaque), act::fadeTo(seconds, kOutlineDimOpacity)})));
        m_placeArea->addChild(outline);
    }
}

void BaseScene::_fadePlaceArea(float seconds)
{
    // Without a fade time the outlines vanish at once, and the loop below then finds no children.
    if (seconds == 0)
        m_placeArea->removeAllChildren();
    for (engine::Node* outline : m_placeArea->getChildren())
    {
        // The pulse never ends by itself and would go on setting the opacity against the fade.
        // Each outline removes itself when its fade is over, while the batch node stays for the
        // next fill.
        outline->stopAllActions();
        outline->runAction(
            act::sequence({act::fadeTo(seconds, 0), act::callWithNode(&engine::Node::removeFromParent)}));
    }
}
