// Placing a new building: its ghost, the request, and the building that takes the ghost's place.
#include "city/CCityBuildManager.h"
#include "city/CCityMapManager.h"
#include "city/CitySounds.h"
#include "city/MSG_RESP_BUILDINFO_TEMP.h"
#include "city/controllers/CFakeBuildController.h"
#include "city/dialogs/BuildInfoUI.h"
#include "core/CEventCenter.h"
#include "core/Log.h"
#include "data/city/BuildConfigManager.h"
#include "data/items/ShopConfigManager.h"
#include "ui/D_UI.h"

#include "net/MessageWriter.h"
#include "scene/BaseScene.h"
#include "scene/SceneManager.h"
#include "screens/hud/MainUI.h"
#include "screens/shop/ShopBuildSubUI.h"
#include <cmath>

namespace
{

constexpr float kCameraMoveSeconds = 0.5f;
// How far the HUD's buttons reach in from the window's edges, in the HUD's own points.
constexpr float kHudTop = 180;
constexpr float kHudBottom = 205; // the force counter above Raid and World
constexpr float kHudLeft = 95;
constexpr float kHudRight = 95;
constexpr float kClearOfHudSeconds = 0.25f;

// How far [low, high] must move to lie within [freeLow, freeHigh]; its low end wins when it cannot fit.
float shiftInto(float low, float high, float freeLow, float freeHigh)
{
    // A box too wide for the free span is aligned at its low end, so its high end may stay
    // covered. With a free span of 95 to 905, a box from 850 to 950 moves by 905 - 950 = -45, and
    // one from 60 to 160 by 95 - 60 = 35.
    if (low < freeLow || high - low > freeHigh - freeLow)
        return freeLow - low;
    return high > freeHigh ? freeHigh - high : 0;
}
constexpr unsigned kAreaFadeInMs = 1000;
constexpr unsigned kAreaFadeOutMs = 500;

// Looks at one cell of each 2 by 2 block, from 2 to 80 on both axes, which makes 1600 blocks at
// most.
BaseScene::CellList placeableBlocks(const CCityMapManager& map)
{
    using Map = CCityMapManager;
    BaseScene::CellList blocks;
    for (int x = Map::kFirstBuildCell; x < Map::kBuildCellsEnd; x += Map::kBuildStep)
    {
        for (int y = Map::kFirstBuildCell; y < Map::kBuildCellsEnd; y += Map::kBuildStep)
        {
            // Blocks with a positive id stay in the list although something stands there; negative
            // ids, such as kReserved, drop out.
            if (map.getID(x, y) >= Map::kFree)
                blocks.emplace_back(x, y);
        }
    }
    return blocks;
}

} // namespace

// Starts a placement with a ghost near (x, y). False means that no new ghost was made: the type
// has no level 1, or the present ghost waits for the server's answer and may not be dropped. The
// chain's direction is forgotten even then.
bool CCityBuildManager::readyForBuild(int type, int x, int y)
{
    m_chainCell.reset();
    const BuildConfigLV* level = BuildConfigManager::singleton()->getConfig(type, 1);
    if (!level || (m_ghost && !giveupToBuild(/*force*/ false)))
        return false;

    // x and y go in by value and come back by reference. When no free area is found they keep the
    // wanted cell, and the ghost starts there all the same.
    m_map->findSpaceArea(x, y, level->building->width, level->building->height, x, y);
    setSelectedBuild(0);

    m_ghost = std::make_unique<CFakeBuildController>();
    m_ghost->setIndexID(-type);
    m_ghost->init(level, /*seconds*/ 0, this);
    m_ghost->onSync();
    m_ghost->onSelect();
    m_ghost->tryMoveTo(x, y);
    moveCameraTo({x, y}, kCameraMoveSeconds);
    return true;
}

void CCityBuildManager::moveCameraTo(CellPos cell, float seconds) const
{
    NormalMap* map = SceneManager::GetInstance()->GetSpecifyMap(m_scene);
    if (!map)
        return;
    const engine::Point point =
        map->GetMapPositionByCell(/*area*/ 0, static_cast<float>(cell.x), static_cast<float>(cell.y), /*lower*/ false);
    map->CameraMoveTo(static_cast<int>(point.x), static_cast<int>(point.y), seconds);
}

// Slides the camera just far enough for `box`, in window coordinates, to lie between the HUD's
// margins. These grow with the UI's scale: at scale 2 the left one takes 190.
void CCityBuildManager::keepClearOfHud(const engine::Rect& box) const
{
    NormalMap* map = SceneManager::GetInstance()->GetSpecifyMap(m_scene);
    if (!map || box.size == engine::Size())
        return;
    const float scale = D_UI::Instance()->getScale();
    const engine::Size window = D_UI::GetScreenSize();
    const engine::Rect free(kHudLeft * scale, kHudBottom * scale, window.width - (kHudLeft + kHudRight) * scale,
                            window.height - (kHudTop + kHudBottom) * scale);
    const engine::Point shift(shiftInto(box.minX(), box.maxX(), free.minX(), free.maxX()),
                              shiftInto(box.minY(), box.maxY(), free.minY(), free.maxY()));
    if (shift == engine::Point())
        return;
    // The content follows the camera the other way, at the map's zoom.
    const engine::Point centre = map->GetVisibleRect().centre() - shift / map->GetZoomScale();
    // A box that must go left by 45 at zoom 1.5 moves the centre right by 30.
    map->CameraMoveTo(static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y)),
                      kClearOfHudSeconds);
}

void CCityBuildManager::sureToBuild()
{
    // A second confirmation while the first is on its way would pay for a second building.
    if (!m_ghost || m_buildRequestPending)
        return;
    // _requestNewBuilding tests the ghost and the pending flag again, as either may have changed
    // by the time the check is answered.
    const auto onChecked = [this](bool finishesQueueHead, ShopUI::eBuyResourceResult result) {
        if (result == ShopUI::eBuyResourceResult::Confirmed)
            _requestNewBuilding(finishesQueueHead);
    };
    const BuildConfigLV* level = m_ghost->getLevelConfig();
    if (!level)
    {
        LOG_ERROR("ready for building has no config!");
        return;
    }
    // A level that takes no time to build skips the queue check.
    BuildInfoUI::requestBuildQueueAndResource(level, onChecked, /*checkQueue*/ level->upgradeTime > 0);
}

void CCityBuildManager::_requestNewBuilding(bool finishesQueueHead)
{
    // The ghost is tested first so that the flag stays untouched without one; set with no request
    // on its way, it would block the next sureToBuild. Once set, it holds until replaceFakeBuild
    // or giveupToBuild clears it.
    if (!m_ghost || std::exchange(m_buildRequestPending, true))
        return;
    const int type = m_ghost->getBuildType();
    MessageWriter(MsgId::Build, 28)
        .i32(8, type)
        .i32(12, kNoBuildingIndex)
        .u16(16, static_cast<uint16_t>(m_ghost->getCell().x))
        .u16(18, static_cast<uint16_t>(m_ghost->getCell().y))
        .i32(20, finishesQueueHead)
        .i32(24, ShopConfigManager::singleton()->getShopIDByBuildID(type))
        .send();
}

// Without `force` it refuses while a request is on its way, since replaceFakeBuild needs the ghost
// to take the answer. It also returns false when there is no ghost to give up.
bool CCityBuildManager::giveupToBuild(bool force)
{
    if (!m_ghost || (m_buildRequestPending && !force))
        return false;
    // The call keeps the ghost for one more tick, as its own button may be what is giving up.
    DelayCaller::callOnce([ghost = std::shared_ptr(std::move(m_ghost))] {}, /*delayMs*/ 1);
    // The move above has already emptied m_ghost, so whoever handles the event finds no ghost
    // here, and readyForBuild can make a new one at once.
    m_buildRequestPending = false;
    _endPlacement();
    CEventCenter::Dispatch(city_event::kGiveUpBuild);
    return true;
}

void CCityBuildManager::_endPlacement()
{
    drawPlacableArea(false);
    showAllBuildNotice(true);
}

bool CCityBuildManager::replaceFakeBuild(int index, int type, int seconds, int x, int y)
{
    // With no seconds to wait the building is taken at level 1, else at level 0.
    const BuildConfigLV* level = BuildConfigManager::singleton()->getConfig(type, seconds == 0 ? 1 : 0);
    // Only a ghost of the same type can be replaced. False leaves the ghost, the flag and the city
    // as they were.
    if (!m_ghost || m_ghost->getBuildType() != type || !level)
        return false;

    _dropReplaced(index);
    CCityController& building = _addServerBuilding(index, *level, seconds, {x, y});
    // The number that it shares with its battle car and shows in its title, which would read -1 until the next login.
    if (type == building_type::kHeroCamp)
        building.setStorage(m_campCount + 1);
    building.onSync();
    _refreshUpgradeTip(building);
    if (BaseScene* scene = _getScene())
        scene->PlayGroundEffect(level->building->placeEffect, building.getCentre().x, building.getCentre().y);
    playSound(CitySound::Placed);

    // Both are cleared before the chain goes on: with the ghost and the flag still set,
    // readyForBuild would be refused by giveupToBuild and lay no next ghost.
    m_ghost.reset();
    m_buildRequestPending = false;
    MainUI::singleton()->updateShopTip();
    CEventCenter::Dispatch(city_event::kNewBuildPlaced, index);

    // While the chain goes on, _endPlacement is left out, so the placeable area is not faded out
    // between two buildings.
    if (level->building->contBuild && ShopBuildSubUI::checkBuildCount(level, /*tip*/ nullptr, /*suffix*/ ""))
        _continueChain(*level->building, BuildPosition{x, y}.cell());
    else
        _endPlacement();
    return true;
}

void CCityBuildManager::_continueChain(const BuildConfig& building, CellPos placed)
{
    const CellPos next = _nextChainCell(building, placed);
    readyForBuild(building.id, next.x, next.y);
    // Set after readyForBuild, which clears it at its start; set before, the chain would lose its
    // direction.
    m_chainCell = placed;
}

// A chain starts towards the first free side, and then keeps its direction.
CellPos CCityBuildManager::_nextChainCell(const BuildConfig& building, CellPos placed) const
{
    const CellPos right{placed.x + building.width, placed.y};
    const CellPos above{placed.x, placed.y + building.height};
    const CellPos left{placed.x - building.width, placed.y};
    const CellPos below{placed.x, placed.y - building.height};

    // The step from the previous building to this one gives the direction: from (8, 10) to (10,
    // 10), with a width of 2, the next cell is (12, 10). A change in x counts before one in y.
    if (m_chainCell && placed.x != m_chainCell->x)
        return placed.x < m_chainCell->x ? left : right;
    if (m_chainCell)
        return placed.y < m_chainCell->y ? below : above;

    for (const CellPos side : {right, above, left})
    {
        if (m_map->checkAreaID(CCityMapManager::kFree, side.x, side.y, building.width, building.height))
            return side;
    }
    // This side is not checked. readyForBuild searches for free ground around whichever cell it
    // gets.
    return below;
}

void CCityBuildManager::drawPlacableArea(bool show)
{
    BaseScene* scene = _getScene();
    // A repeated call with the same value ends here, so the fade does not start again.
    if (std::exchange(m_placeableAreaShown, show) == show || !scene)
        return;
    if (!show)
        return scene->showPlaceArea(nullptr, kAreaFadeOutMs);
    const BaseScene::CellList blocks = placeableBlocks(*m_map);
    scene->showPlaceArea(&blocks, kAreaFadeInMs);
}
