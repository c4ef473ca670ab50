/*
 * Carries one building through placing, dragging, upgrading, repair and removal, and keeps its
 * model in step. init() takes the level and manager, makes the model, and then starts a repair or
 * an upgrade; onRepairDone() and onUpgradeDone() have to be called to end them, as the timers here
 * are only for show. Two cells are kept: m_cell follows the model during a drag, while
 * m_committedCell is the place marked in the city's map. The busy, repairing and selected flags
 * decide between them whether the bubble shows.
 */
#include "city/controllers/CCityController.h"

#include "city/CCityBuildManager.h"
#include "city/CCityMapManager.h"
#include "city/CitySounds.h"
#include "city/figures/CCityNPCBuilder.h"
#include "city/figures/CCityNPCManager.h"
#include "core/Log.h"
#include "core/SSTimer.h"
#include "data/city/BuildConfigManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"
#include "scene/models/CBuildModel.h"
#include "ui/TipUIMgr.h"
#include "ui/text/Localised.h"

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr const char* kIdleFace = "idle";
constexpr const char* kRuinFace = "die";
constexpr const char* kUpgradeTipLayout = "effect/e_b_building_update_tip.ccbi";
constexpr int kRemovalEffect = 4028;

constexpr float kJumpSeconds = 0.26666668f;
constexpr float kJumpScale = 1.2f;
constexpr float kGrabSlackCells = 3;
constexpr int kIdleSpreadFrames = 64;
constexpr unsigned kOnTimeSeconds = 5;

int fixCoordinate(int wanted, int size)
{
    // The rounding to an even cell comes last: a wanted 13 becomes 12. The first buildable cell
    // therefore has to be even, or the result could fall one below it.
    const int raised = std::max(wanted, CCityMapManager::kFirstBuildCell);
    return std::min(raised, CCityMapManager::kBuildCellsEnd - size) & ~1;
}

bool isWithinGrab(float touched, int start, int size)
{
    // The slack counts on both sides: a building of 4 cells that starts at 10 is grabbed from 7 up
    // to, but not including, 17.
    return touched + kGrabSlackCells >= static_cast<float>(start) &&
           touched - kGrabSlackCells < static_cast<float>(start + size);
}

} // namespace

CCityController::CCityController() = default;

CCityController::~CCityController()
{
    // Removes the figures through the manager, which has to be still alive if there are any.
    clearNPC();
}

void CCityController::init(const BuildConfigLV* level, int seconds, CCityBuildManager* manager)
{
    // Without a level or manager there is no model either, which is why the other methods test
    // m_model first.
    if (!level || !manager)
        return;
    m_level = level;
    m_manager = manager;
    makeModel(eModelFlag::None);
    m_busy = false;
    m_repairing = false;

    // The sign selects the work: -30 starts a repair of 30 seconds, 30 resumes an upgrade, and 0
    // starts nothing, as _beBusyFor() turns it away.
    if (seconds < 0)
        _startRepair(-seconds);
    else
        onUpgrading(seconds, /*builderAtSite*/ true);
}

void CCityController::makeModel(eModelFlag flags)
{
    // Destroys the former model, so whoever still needs it has to move it out first, as _levelUp()
    // does.
    m_model = std::make_unique<CBuildModel>();
    m_model->init(m_level->modelFile.c_str(), m_manager->getSceneType(), flags);
    // The new model has no coloured ground yet; a stale value would make tryMoveTo() skip drawing
    // it.
    m_ground = Ground::Plain;
    _placeModel();
}

void CCityController::initPosition(int x, int y)
{
    // May run before there is a model: makeModel() places the new one at m_cell.
    m_cell = m_committedCell = {x, y};
    _placeModel();
}

void CCityController::_placeModel()
{
    if (m_model)
        m_model->setLogicPosition(static_cast<float>(m_cell.x), static_cast<float>(m_cell.y));
}

void CCityController::onSync()
{
    if (m_model && !m_busy && !m_repairing)
    {
        m_model->changeFace(kIdleFace, 0);
        // Started again a little later, so that the buildings do not all move in step.
        const auto restartIdle = [index = m_index] {
            // Looked up by index when the call comes, up to 63 frames later, as the building may
            // have been destroyed by then.
            const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
            const CCityController* building = city ? city->getBuilding(index) : nullptr;
            // A building that came back in ruins meanwhile keeps its ruined face.
            if (building && building->m_model && !building->m_repairing)
                building->m_model->changeFace(kIdleFace, 0);
        };
        CContinualRunner::DelayFrameCall(restartIdle, static_cast<int>(lrand48() % kIdleSpreadFrames));
    }
    displayNotice();
}

void CCityController::onEnter()
{
    if (!m_model)
        return;
    // Only a change of direction starts the animation anew.
    m_model->changeFace(kIdleFace, 1);
    m_model->changeFace(kIdleFace, 0);
}

const BuildConfig* CCityController::getBuildConfig() const
{
    return m_level ? m_level->building : nullptr;
}

int CCityController::getBuildType() const
{
    return m_level ? m_level->building->id : 0;
}

int CCityController::getLevel() const
{
    return m_level ? m_level->level : 0;
}

const BuildConfigLV* CCityController::getNextLevelConfig() const
{
    return m_level ? BuildConfigManager::singleton()->getConfig(getBuildType(), getLevel() + 1) : nullptr;
}

Rangle CCityController::getArea() const
{
    // Before init() the size is 0, and so the area is empty.
    const BuildConfig* config = getBuildConfig();
    return {m_committedCell.x, m_committedCell.y, config ? config->width : 0, config ? config->height : 0};
}

engine::Point CCityController::getCentre() const
{
    const Rangle area = getArea();
    // Takes only the size from the area, as the area's corner stays behind during a drag. Halves
    // are cut off: a width of 3 at cell 10 gives 11.
    const CellPos centre{m_cell.x + area.w / 2, m_cell.y + area.h / 2};
    return {static_cast<float>(centre.x), static_cast<float>(centre.y)};
}

bool CCityController::isVisitOnly() const
{
    // Without a manager, as before init(), this counts as a visit too.
    return !m_manager || m_manager->getSceneType() != eSceneType::Home;
}

void CCityController::playGroundEffect(int effectId)
{
    if (m_model)
        m_model->playGroundEffect(effectId, getCentre().x, getCentre().y);
}

void CCityController::onSelect()
{
    // _levelUp() also comes through here, to give the new model of a selected building its tint,
    // title and menu.
    if (m_model)
    {
        m_model->doJump(kJumpSeconds, kJumpScale);
        m_model->doTint(true);
        if (isMovable())
            m_model->showMoveArrow(true);
        showTitle();
        showMenu();
    }
    m_cell = m_committedCell;
    m_selected = true;
    // Has to follow the change of m_selected, which it reads to hide the bubble.
    displayNotice();
}

void CCityController::onUnselect()
{
    if (m_model)
    {
        // Needed besides _abandonDrag(), which does nothing when the model was dragged back to its
        // committed cell and still has coloured ground.
        _showGround(Ground::Plain);
        m_model->showTitle(nullptr);
        m_model->doTint(false);
        _abandonDrag();
        m_model->hideMenuBar();
        m_model->showMoveArrow(false);
    }
    m_selected = false;
    displayNotice();
}

void CCityController::displayNotice()
{
    // Reads the flags afresh, so it has to be called after a change to any of the three.
    if (m_model)
        m_model->setNoticeVisible(!m_busy && !m_repairing && !m_selected);
}

bool CCityController::isTouched(const engine::Point& point)
{
    if (!m_model || !isMovable())
        return false;
    // The drawn shape is tried first; a touch beside it still counts when its map cell lies near
    // enough to the building.
    if (m_model->isTouchInside(point))
        return true;

    const NormalMap* map = SceneManager::GetInstance()->GetSpecifyMap(m_manager->getSceneType());
    if (!map)
        return false;
    // A copy, as the conversion changes the point in place.
    engine::Point mapPoint = point;
    map->ScenePointToMapPoint(&mapPoint);
    const engine::Point cell = map->GetCellPosition(static_cast<int>(mapPoint.x), static_cast<int>(mapPoint.y));
    // Measured from m_cell, so that a model that is being dragged can be grabbed where it is seen.
    return isWithinGrab(cell.x, m_cell.x, getArea().w) && isWithinGrab(cell.y, m_cell.y, getArea().h);
}

bool CCityController::canPlace(int x, int y) const
{
    // The index goes along because the building's own cells are marked with it in the map.
    return m_manager && m_manager->getMapManager()->checkAreaID(m_index, x, y, getArea().w, getArea().h);
}

bool CCityController::fixBuildPos(int& x, int& y) const
{
    // Each axis is corrected by itself, with the building's size, so that its far edge stays
    // inside as well.
    x = fixCoordinate(x, getArea().w);
    y = fixCoordinate(y, getArea().h);
    return true;
}

void CCityController::tryMoveTo(int x, int y)
{
    if (!m_model)
        return;
    m_model->setFloat(true);
    fixBuildPos(x, y);
    // Compared after the correction, so small movements that end in the same even cell cause no
    // sound and no new check.
    if (m_cell == CellPos{x, y})
        return;

    m_manager->showAllBuildNotice(false);
    m_cell = {x, y};
    _placeModel();

    const bool fits = _standsFree();
    playSound(fits ? CitySound::DraggedOverFreeGround : CitySound::DraggedOverTakenGround);
    const Ground ground = fits ? Ground::Free : Ground::Blocked;
    // A drag begins with plain ground, so its first move always gets past here, hides the menu and
    // draws the placeable area. Later moves do so only when free changes to blocked or back.
    if (ground == m_ground)
        return;
    _showGround(ground);
    m_model->hideMenuBar();
    m_manager->drawPlacableArea(true);
}

void CCityController::_showGround(Ground ground)
{
    m_ground = ground;
    if (ground == Ground::Plain)
        return m_model->showGround(CBuildModel::eGroundType::Normal);

    // The width alone selects the layout: 4 cells on free ground give
    // "resource/building/ground_green_2.ccbi".
    const std::string colour = ground == Ground::Free ? "green" : "red";
    const std::string layout = "resource/building/ground_" + colour + "_" + std::to_string(getArea().w / 2) + ".ccbi";
    m_model->showGround(CBuildModel::eGroundType::Overlay, &layout);
}

void CCityController::applyNewPos()
{
    // Over taken cells nothing is committed, and the drag stays as it is.
    if (!m_model || !_standsFree())
        return;
    // Fetched before m_committedCell changes, as getArea() reads it. The old cells are freed
    // before the new ones are marked, since the two may overlap: for a width of 4 moved from 10 to
    // 12, the other order would free 12 and 13 again.
    const Rangle old = getArea();
    m_manager->setMapAreaID(CCityMapManager::kFree, old.x, old.y, old.w, old.h);
    m_committedCell = m_cell;
    m_manager->setMapAreaID(m_index, m_cell.x, m_cell.y, old.w, old.h);

    _endDrag();
    playGroundEffect(getBuildConfig()->placeEffect);
    // The move is already done on this side when the server is told; no answer is awaited here.
    MessageWriter(MsgId::MoveBuilding, 16)
        .i32(8, m_index)
        .i16(12, static_cast<int16_t>(m_cell.x))
        .i16(14, static_cast<int16_t>(m_cell.y))
        .send();
    playSound(CitySound::Placed);
    // The drag hid the menu, so a selected building gets it back.
    _refreshMenu();

    // A copy, as a figure may leave its host when it is told.
    for (const int id : std::set(m_figures))
    {
        if (CCityNPC* figure = m_manager->getNPCManager()->GetNPC(id))
            figure->onHostMoved();
    }
}

void CCityController::_abandonDrag()
{
    // Resets m_cell and compares its former value in one step, so that only a model that was
    // really away is put back.
    if (std::exchange(m_cell, m_committedCell) != m_committedCell)
        _endDrag();
}

void CCityController::_endDrag()
{
    // Callers make m_cell and m_committedCell equal first, as _placeModel() puts the model at
    // m_cell.
    m_model->setFloat(false);
    _showGround(Ground::Plain);
    _placeModel();
    m_manager->drawPlacableArea(false);
    m_manager->showAllBuildNotice(true);
}

void CCityController::_startRepair(int seconds)
{
    m_repairing = true;
    m_model->changeFace(kRuinFace, 0);
    m_model->showTimeCounter(seconds);
    // The full length of the repair is not known here, so the bar starts empty and fills over the
    // time left.
    _runProgress(seconds, seconds);
    displayNotice();
}

void CCityController::onRepairDone()
{
    // While an upgrade runs, the counter and the bar belong to it and must not be hidden.
    if (m_busy || !m_model)
        return;
    _hideTimers();
    m_repairing = false;
    m_model->changeFace(kIdleFace, 0);
    displayNotice();
}

void CCityController::onUpgrading(int seconds, bool builderAtSite)
{
    if (!_beBusyFor(seconds))
        return;
    // Takes away the tip that the next level can be paid for.
    m_model->showFooterIcon("");
    m_model->showConstruct(true);

    const BuildConfigLV* next = getNextLevelConfig();
    if (!next)
    {
        LOG_ERROR("next level not found, buildid=%d, lv=%d", getBuildType(), getLevel());
        return;
    }
    _runProgress(seconds, next->upgradeTime);
    playSound(CitySound::WorkStarted);
    _refreshMenu();
    displayNotice();
    _callBuilder(builderAtSite);
}

void CCityController::doRemoving(int seconds)
{
    if (!_beBusyFor(seconds))
        return;
    // Measured against the present level's time, whereas an upgrade is measured against that of
    // the next level.
    _runProgress(seconds, m_level->upgradeTime);
    displayNotice();
}

// False when there is nothing to wait for.
bool CCityController::_beBusyFor(int seconds)
{
    // Also ends an earlier busy state: 0 seconds or a missing model leaves the building idle.
    m_busy = seconds != 0 && m_model;
    if (m_busy)
    {
        // Kept as a point in time, so getSecondsLeft() needs no countdown.
        m_busyEndTime = citySeconds() + seconds;
        m_model->showTimeCounter(seconds);
    }
    return m_busy;
}

void CCityController::_runProgress(int secondsLeft, int totalSeconds)
{
    const auto left = static_cast<float>(secondsLeft);
    // A level without a time would divide by zero.
    const float done = totalSeconds > 0 ? 1 - left / static_cast<float>(totalSeconds) : 0;
    m_model->showProgress(true);
    // With 30 of 120 seconds left, the bar starts at 0.75 and reaches 1 after 30 seconds.
    m_model->runProgress(done, 1, left);
}

void CCityController::_hideTimers()
{
    m_model->showTimeCounter(0);
    m_model->showProgress(false);
}

void CCityController::onUpgradeDone(bool levelUp)
{
    if (!m_model)
        return;
    _hideTimers();
    // Cleared before the level changes, as the menu that _levelUp() or _refreshMenu() builds would
    // otherwise still offer to cancel and speed up.
    m_busy = false;
    m_repairing = false;

    // m_level is still the old one here, so the next level is the one just reached. A cancelled
    // upgrade only needs its menu renewed.
    if (const BuildConfigLV* next = levelUp ? getNextLevelConfig() : nullptr)
        _levelUp(*next);
    else
        _refreshMenu();

    m_model->showConstruct(false);
    displayNotice();
    _sendBuilderHome();
}

void CCityController::_levelUp(const BuildConfigLV& next)
{
    // Back to the cells that the map holds for it, as the new model would stand where nothing is marked.
    _abandonDrag();
    // Set before makeModel(), which reads the model file from it. Only the address is kept, so the
    // configuration has to outlive this building.
    m_level = &next;
    // Held until the end of the method, as the bubble is copied from it.
    const std::unique_ptr<CBuildModel> previous = std::move(m_model);
    makeModel(eModelFlag::None);
    // The bubble stems from feature data that may not change again for long; the new model would be without it.
    m_model->copyNoticeFrom(*previous);

    playGroundEffect(getBuildConfig()->upEffect);
    m_model->playEffect(getBuildConfig()->upEffect2, eEffectType::HitCentre);
    m_model->changeFace(kIdleFace, 0);
    // onSelect() makes the model jump as well, so it jumps once either way.
    if (m_selected)
        onSelect();
    else
        m_model->doJump(kJumpSeconds, kJumpScale);
    _announceLevel();
}

// Unsigned, so that an upgrade reported after its planned end passes as quietly as one that was sped up.
void CCityController::_announceLevel()
{
    // m_busyEndTime still holds the planned end. With 3 seconds left the tip appears; with 20
    // there is only a sound, and so too with -1, which turns into 4294967295.
    if (static_cast<unsigned>(getSecondsLeft()) >= kOnTimeSeconds)
        return playSound(CitySound::WorkFinishedEarly);
    playSound(CitySound::WorkFinished);
    TipUIMgr::singleton()->showSystemTip(localised("message_1", textOf(getBuildConfig()->nameId), getLevel()));
}

// At the cells that the building held, also when it goes while the player drags it.
void CCityController::onRemoved()
{
    // The member playGroundEffect() would not do here, as its centre follows the dragged model.
    const Rangle area = getArea();
    if (m_model)
        m_model->playGroundEffect(kRemovalEffect, static_cast<float>(area.x + area.w / 2),
                                  static_cast<float>(area.y + area.h / 2));
    playSound(CitySound::Removed);
}

void CCityController::setStorage(int value)
{
    m_storage = value;
    // Renewed with every call, even when the value is the same.
    m_storageTime = SSTimer::getTimeCountMS();
}

// A tip at the building's foot shows that the player can pay for its next level.
void CCityController::onResourceChanged(E_UpdatePlayerType type, int /*oldValue*/, int current)
{
    if (!m_model)
        return;
    if (m_busy)
        return m_model->showFooterIcon("");
    const BuildConfigLV* next = getNextLevelConfig();
    if (!next)
        return;
    const int price = type == E_UpdatePlayerType::Gold ? next->upgradeGold : next->upgradeCrystal;
    // A price of 0 means that the level does not cost this resource, so the icon is left as it is.
    if (price > 0)
        m_model->showFooterIcon(current >= price ? kUpgradeTipLayout : "");
}

CCityNPCBuilder* CCityController::_findBuilder() const
{
    // Found by its number each time, as a kept pointer could outlast the figure.
    return m_manager->getNPCManager()->GetNPC<CCityNPCBuilder>(m_builderId);
}

void CCityController::_callBuilder(bool atSite)
{
    // The placed building starts its work twice (its own record, then the construction): one builder comes, or the
    // first would never be sent home.
    if (const CCityNPCBuilder* present = _findBuilder(); present && present->isWorking())
        return;

    CCityNPCBuilder& builder = m_manager->addBuilder();
    builder.setHostID(m_index);
    if (atSite)
        builder.setPos(static_cast<float>(m_committedCell.x), static_cast<float>(m_committedCell.y));
    // Remembered for _sendBuilderHome(), and attached so that clearNPC() removes the builder along
    // with the building.
    m_builderId = builder.getID();
    addNPC(m_builderId);
    builder.goWorkFor(m_index);
}

void CCityController::_sendBuilderHome()
{
    if (CCityNPCBuilder* builder = _findBuilder())
        builder->goHome();
}

void CCityController::addNPC(int id)
{
    // Numbers without a figure are ignored, and adding one twice changes nothing. Since this needs
    // a manager, clearNPC() has one whenever the set is not empty.
    if (m_manager && m_manager->getNPCManager()->GetNPC(id))
        m_figures.insert(id);
}

void CCityController::clearNPC()
{
    // The set is emptied before the loop, so a figure that detaches itself while being removed
    // cannot disturb the iteration.
    for (const int id : std::exchange(m_figures, {}))
        m_manager->getNPCManager()->RemoveNPC(id);
}
