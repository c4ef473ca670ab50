/*
 * Places a building on the battle grid, answers questions of range and attack cells, and shows the
 * hits it takes. init() looks up the configuration for a type and level; onEnterScence() then
 * derives the footprint from the position and the blocked mask from the footprint, and onDead()
 * frees the mask again. Attackers are measured against the target rectangle, and the sides of it
 * that face them are walked for cells to stand on. The getters read the same configuration, or the
 * kind it points to, and have an answer when there is none.
 */
#include "battle/units/buildings/CBuilding.h"

#include "battle/ai/CAIBase.h"
#include "battle/feedback/CAudioPlay.h"
#include "battle/feedback/CDamageShow.h"
#include "battle/units/CBattleToyFactory.h"
#include "battle/units/CellWatch.h"
#include "battle/world/CMapManager.h"
#include "battle/world/CToyManager.h"
#include "core/SSAutoProduct.h"
#include "data/TableLookup.h"
#include "data/city/BuildConfigManager.h"
#include "data/city/BuildingTypeIds.h"
#include "data/settings/ClientGlobalManager.h"

#include <algorithm>

namespace
{
const SSAutoProduct<int, CToy>::Registration<CBuilding> registration(kBuildingClassId);

constexpr int kLastCountedType = 1; // Buildings of a higher "Type" need not be destroyed to win.
constexpr int kAdjacent = 1;
constexpr int kSpecialMargin = 2;
constexpr int kFramesBetweenSpills = 20;

// What a hit on a store shows and plays.
struct Spill
{
    int soundId;
    int effectId;
};
constexpr Spill kGoldSpill{124, 4005};
constexpr Spill kElixirSpill{125, 4015};

template <class Visit>
void forEachCell(const Rangle& cells, Visit visit)
{
    for (int x = cells.x; x < cells.x + cells.w; ++x)
    {
        for (int y = cells.y; y < cells.y + cells.h; ++y)
            visit(CellPos{x, y});
    }
}

// Zero inside the span, otherwise the number of cells to its nearest end. For a span of 4 from 10,
// which ends at 13, position 8 gives 2, 11 gives 0 and 15 gives 2.
int gapToSpan(int position, int first, int length)
{
    return position < first ? first - position : std::max(position - (first + length - 1), 0);
}

// How far the cell lies outside the rectangle along each axis.
CellPos gapTo(const Rangle& cells, const CellPos& cell)
{
    return {gapToSpan(cell.x, cells.x, cells.w), gapToSpan(cell.y, cells.y, cells.h)};
}
} // namespace

// Works from the tables alone, before any building exists, so the result is an offset from the
// mask's corner and not a cell of the map.
CellPos CBuilding::getFocusPoint(int typeId, int level)
{
    const BuildConfigLV* config = BuildConfigManager::singleton()->getConfig(typeId, level);
    return config ? CellPos{config->building->buildingWidth / 2, config->building->buildingHeight / 2} : kNoCell;
}

// Fails when the tables have no entry for this type and level. The camp is set even then.
bool CBuilding::init(int typeId, int level, CAMP_TYPE camp, int, int)
{
    m_config = BuildConfigManager::singleton()->getConfig(typeId, level);
    setCamp(camp);
    return m_config != nullptr;
}

void CBuilding::onEnterScence()
{
    if (!m_config || !getMapManager())
        return;
    // The order matters: this call sets m_footprint, from which the mask and the marked
    // surroundings are both computed.
    initBuildRangle(_kind()->width, _kind()->height);
    initMaskRangle(_kind()->buildingWidth, _kind()->buildingHeight);
    initMapSpecial();
    initAttr();
    CToy::onEnterScence();
}

void CBuilding::initBuildRangle(int width, int height)
{
    m_footprint = {getPos().x, getPos().y, width, height};
    forEachCell(m_footprint, [this](const CellPos& cell) {
        if (cell != getPos()) // It joined that one when it was placed.
            getMapManager()->joinCell(this, cell);
    });
}

void CBuilding::initMaskRangle(int width, int height)
{
    // Centres the mask on the footprint, halving each size separately. A footprint from 10 with
    // width 6 and a mask of width 3 give 10 + 3 - 1 = 12, so the mask covers 12 to 14.
    m_mask = {m_footprint.x + m_footprint.w / 2 - width / 2, m_footprint.y + m_footprint.h / 2 - height / 2, width,
              height};
    // The mask alone blocks the route. Footprint cells outside it keep their weight, so units can
    // pass along the edge of the building.
    setRouteWeight(m_mask, CMapManager::kBlockedWeight);
}

void CBuilding::initMapSpecial() const
{
    // The margin lies on both sides, so the origin moves by one margin while the size grows by
    // two.
    const Rangle surroundings{m_footprint.x - kSpecialMargin, m_footprint.y - kSpecialMargin,
                              m_footprint.w + 2 * kSpecialMargin, m_footprint.h + 2 * kSpecialMargin};
    forEachCell(surroundings,
                [this](const CellPos& cell) { getMapManager()->setSpecialFlag(cell, eSPECIAL_FLAG::NearBuilding); });
}

void CBuilding::initAttr()
{
    if (building_type::isOneOf(building_type::kGoldHolders, getTypeID()))
        m_resourceType = E_RESOURCE_TYPE::Gold;
    else if (building_type::isOneOf(building_type::kElixirHolders, getTypeID()))
        m_resourceType = E_RESOURCE_TYPE::Elixir;
}

void CBuilding::setRouteWeight(const Rangle& cells, int weight) const
{
    if (CMapManager* map = getMapManager())
        forEachCell(cells, [&](const CellPos& cell) { map->setMask(cell, weight); });
}

void CBuilding::onDead()
{
    // Uses the mask stored on entering, so exactly the cells that were blocked become free again.
    setRouteWeight(m_mask, CMapManager::kFreeWeight);
    if (getModel())
        getModel()->showConstruct(false);
    if (isCityCenter(getTypeID()))
        CDamageShow::onShakeScreen();
    CToy::onDead();
}

CellPos CBuilding::getFocusPoint() const
{
    return {m_mask.x + m_mask.w / 2, m_mask.y + m_mask.h / 2};
}

CellPos CBuilding::getScanCentre() const
{
    // Differs from getFocusPoint() only for even sizes: a width of 4 gives offset 1 here and 2
    // there, while a width of 3 gives 1 in both.
    return {m_mask.x + (m_mask.w - 1) / 2, m_mask.y + (m_mask.h - 1) / 2};
}

int CBuilding::getDistance(const CellPos& cell) const
{
    const CellPos gap = gapTo(getTargetRangle(), cell);
    // The straight-line distance to the nearest edge cell: gaps of 3 and 4 give 5, where
    // getAttackDistance() gives 4.
    return battle_math::toInt(battle_math::sqrt(gap.x * gap.x + gap.y * gap.y));
}

int CBuilding::getAttackDistance(const CellPos& cell) const
{
    const CellPos gap = gapTo(getTargetRangle(), cell);
    // The larger gap decides, so a diagonal step counts as one cell and the area within a given
    // range is a square.
    return std::max(gap.x, gap.y);
}

// The attackers spread by their ids over the free cells along the sides that face them.
bool CBuilding::getAttackPoint(const CToy* attacker, CellPos& out) const
{
    if (!attacker)
        return false;

    const Rangle& target = getTargetRangle();
    const CellPos from = attacker->getPos();
    std::vector<CellPos> candidates;
    // An attacker off a corner faces two sides and gets the cells of both. One that stands inside
    // the rectangle faces none, and the method fails.
    if (from.y < target.y)
        getBottomAckPoint(kAdjacent, candidates);
    if (from.x >= target.x + target.w)
        getRightAckPoint(kAdjacent, candidates);
    if (from.y >= target.y + target.h)
        getTopAckPoint(kAdjacent, candidates);
    if (from.x < target.x)
        getLeftAckPoint(kAdjacent, candidates);
    if (candidates.empty())
        return false;

    // The sum of both ids picks the cell, so the same pair gets the same one as long as the
    // candidates stay the same. With 7 candidates, ids 12 and 31 give 43 % 7 = 1.
    out = candidates[static_cast<std::size_t>(attacker->getID() + getID()) % candidates.size()];
    return true;
}

void CBuilding::getBottomAckPoint(int distance, std::vector<CellPos>& out) const
{
    _walkSide(/*corner*/ {-1, -1}, /*step*/ {1, 0}, distance, out);
}

void CBuilding::getRightAckPoint(int distance, std::vector<CellPos>& out) const
{
    _walkSide(/*corner*/ {1, -1}, /*step*/ {0, 1}, distance, out);
}

void CBuilding::getTopAckPoint(int distance, std::vector<CellPos>& out) const
{
    _walkSide(/*corner*/ {1, 1}, /*step*/ {-1, 0}, distance, out);
}

void CBuilding::getLeftAckPoint(int distance, std::vector<CellPos>& out) const
{
    _walkSide(/*corner*/ {-1, 1}, /*step*/ {0, -1}, distance, out);
}

// `corner` points from the middle to the corner at which the walk begins.
void CBuilding::_walkSide(const CellPos& corner, const CellPos& step, int distance, std::vector<CellPos>& out) const
{
    if (!getMapManager())
        return;
    const auto [x, y, w, h] = getTargetRangle();
    // The start lies `distance` cells outside the rectangle on both axes. For x = 10, w = 3 and
    // distance 1 that is column 9 on the left or 13 on the right.
    const CellPos first{corner.x < 0 ? x - distance : x + w - 1 + distance,
                        corner.y < 0 ? y - distance : y + h - 1 + distance};
    getMapManager()->appendFreeCells(first, step, getAckPointCount(step.x != 0 ? w : h, distance), out);
}

// All four sides take the width, even of an oblong mask: recorded battles depend on the choice of cells.
int CBuilding::getAckPointCount(int /*sideLength*/, int distance) const
{
    // Stops one cell short of the next corner, where the next side begins, so the sides of a
    // square share no cell. Width 3 at distance 1 gives 4 cells: columns 9 to 12 when the corners
    // are at 9 and 13.
    return m_mask.w + 2 * distance - 1;
}

void CBuilding::noticeLeaving(CToy* toy, const CellWatch& watch) const
{
    // Leaving one watched cell for another keeps the target. It is dropped only when it is dead or
    // now stands on a cell outside the watch.
    if (getAI() && (toy->isDead() || !watch.covers(toy->getPos())))
        getAI()->doRemoveTarget(toy);
}

void CBuilding::onBindModel()
{
    if (getModel())
        getModel()->changeFace("idle", /*direction*/ 0);
}

void CBuilding::doAttack()
{
    playModelEffect(getAttackEffect(), eEffectType::HitCentre);
    CToy::doAttack();
}

void CBuilding::onHit(int hpChange, bool showText, const CToy* attacker)
{
    CToy::onHit(hpChange, showText, attacker);
    if (!getModel())
        return;
    _showLootSpill();
    _showRecoil();
}

void CBuilding::_showLootSpill()
{
    if (m_resourceType == E_RESOURCE_TYPE::None)
        return;
    const Spill& spill = m_resourceType == E_RESOURCE_TYPE::Gold ? kGoldSpill : kElixirSpill;
    const CToyManager* world = getToyManager();
    // Limits the effect but not the sound, which plays on every hit that gets this far. After a
    // spill in frame 100 the next can show in frame 121 at the earliest.
    if (world && world->getBattleFrame() - m_lastSpillFrame > kFramesBetweenSpills)
    {
        m_lastSpillFrame = world->getBattleFrame();
        const CellPos focus = getFocusPoint();
        getModel()->playGroundEffect(spill.effectId, static_cast<float>(focus.x), static_cast<float>(focus.y));
    }
    CAudioPlay::playSoundEffct(spill.soundId);
}

void CBuilding::_showRecoil() const
{
    if (!m_config)
        return;
    playModelEffect(_kind()->beHitEffect, eEffectType::HitCentre);
    // A configured hit action replaces the jump below, so the two never run together.
    if (!_kind()->beHitAction.empty())
    {
        getModel()->changeFace(_kind()->beHitAction, IModel::kKeepDirection);
        return;
    }
    const ClientGlobalManager* settings = ClientGlobalManager::singleton();
    getModel()->doJump(settings->getHitDuration(), settings->getHitScale());
}

void CBuilding::onGround(float x, float y, bool skill)
{
    if (getModel() && getTypeID() == building_type::kGroundShakingTower)
        getModel()->onShakeScreen();
    CToy::onGround(x, y, skill);
}

bool CBuilding::isTrapCanEffect(const CToy* toy) const
{
    const auto snared = static_cast<TOY_CLASS_TYPE>(fieldOrZero(m_config, &BuildConfigLV::snareType));
    // Any is tested first and accepts even a null toy; for every other class the toy must exist
    // and match.
    return snared == TOY_CLASS_TYPE::Any || (toy && toy->getClass() == snared);
}

TOY_CLASS_TYPE CBuilding::getClass() const
{
    // Zero in the table means that no class is configured, and the unit then counts as a plain
    // building.
    const int configured = fieldOrZero(_kind(), &BuildConfig::classType);
    return configured != 0 ? static_cast<TOY_CLASS_TYPE>(configured) : TOY_CLASS_TYPE::Building;
}

const BuildConfig* CBuilding::_kind() const
{
    // Null without a configuration. Callers either hand the result to fieldOrZero() or check
    // m_config before they dereference it.
    return m_config ? m_config->building : nullptr;
}

int CBuilding::getTypeID() const
{
    // A missing configuration gives -1 and not 0, unlike most getters here.
    return m_config ? _kind()->id : -1;
}

int CBuilding::getLevel() const
{
    return fieldOrZero(m_config, &BuildConfigLV::level);
}

bool CBuilding::isNonNormalBuilding() const
{
    // A building without a configuration is treated as one that need not be destroyed.
    return !m_config || _kind()->type > kLastCountedType;
}

bool CBuilding::isVisible() const
{
    return !m_config || _kind()->visible;
}

int CBuilding::getMaxHP(ATTR_COUNT count) const
{
    return withExtra(fieldOrZero(m_config, &BuildConfigLV::defenseHp), ExtraAttr::MaxHp, count);
}

int CBuilding::getDamage(ATTR_COUNT count) const
{
    return damageFrom(fieldOrZero(m_config, &BuildConfigLV::defenseAttack), count);
}

int CBuilding::getDefendValueForDamage(ATTR_COUNT count) const
{
    return withExtra(fieldOrZero(m_config, &BuildConfigLV::defenseNumerical), ExtraAttr::Defence, count);
}

int CBuilding::getCoolDownTime_ms(ATTR_COUNT count) const
{
    return withExtra(fieldOrZero(m_config, &BuildConfigLV::cd), ExtraAttr::CoolDown, count);
}

int CBuilding::getChantTime_ms() const
{
    return fieldOrZero(m_config, &BuildConfigLV::singTime);
}

float CBuilding::getSpeed(ATTR_COUNT count) const
{
    return speedFrom(static_cast<float>(fieldOrZero(m_config, &BuildConfigLV::defenseAttackSpeed)), count);
}

int CBuilding::getMinAttackRange() const
{
    return fieldOrZero(m_config, &BuildConfigLV::defenseRange2);
}

int CBuilding::getMaxAttackRange() const
{
    // The bonus is added whatever the caller wants counted, as there is no ATTR_COUNT to choose
    // by. The minimum range takes no bonus, so a bonus here only moves the outer limit.
    return fieldOrZero(m_config, &BuildConfigLV::defenseRange) + getExtraAttribute(ExtraAttr::AttackRange);
}

int CBuilding::getAOERadius(ATTR_COUNT count) const
{
    return withExtra(fieldOrZero(m_config, &BuildConfigLV::aoeRange), ExtraAttr::AreaRadius, count);
}

int CBuilding::getAttackType() const
{
    return m_config ? m_config->attackType : kNoType;
}

int CBuilding::getDefendType() const
{
    return m_config ? m_config->defenseType : kNoType;
}

int CBuilding::doGetProjectileSpeed(bool) const
{
    return m_config ? m_config->projectileSpeed : kNoProjectile;
}

TOY_CLASS_TYPE CBuilding::doGetPreferTarget() const
{
    return preferTargetFrom(fieldOrZero(m_config, &BuildConfigLV::attackFavorite));
}

int CBuilding::getDefenseWeight() const
{
    return fieldOrZero(m_config, &BuildConfigLV::defenseWeight);
}

int CBuilding::getTrapBuffId() const
{
    return fieldOrZero(m_config, &BuildConfigLV::snareEffectId);
}

int CBuilding::getSoldierTotalNum() const
{
    return fieldOrZero(m_config, &BuildConfigLV::soldiersTotalNumber);
}

int CBuilding::getConfigPosX() const
{
    return fieldOrZero(_kind(), &BuildConfig::posX);
}

int CBuilding::getConfigPosY() const
{
    return fieldOrZero(_kind(), &BuildConfig::posY);
}

const char* CBuilding::getModelFile() const
{
    // The pointer leads into the configuration's own string, so it must not be kept longer than
    // that entry lives. The file is set per level, so a building can change its looks as it rises.
    return m_config ? m_config->modelFile.c_str() : nullptr;
}

int CBuilding::getProjectileTitle() const
{
    return fieldOrZero(m_config, &BuildConfigLV::projectile);
}

int CBuilding::getAttackEffect() const
{
    // Read from the kind and not from the level, like the other effects and the sounds below: they
    // are the same at every level of a building.
    return fieldOrZero(_kind(), &BuildConfig::attackEffect);
}

int CBuilding::getHitEffect() const
{
    return fieldOrZero(_kind(), &BuildConfig::hitEffect);
}

int CBuilding::getBeHitEffectEx() const
{
    return fieldOrZero(_kind(), &BuildConfig::beHitEffectEx);
}

int CBuilding::getGroundEffect() const
{
    return fieldOrZero(_kind(), &BuildConfig::groundEffect);
}

int CBuilding::getDeadEffect() const
{
    return fieldOrZero(_kind(), &BuildConfig::dieEffect);
}

int CBuilding::getAttackSound() const
{
    return fieldOrZero(_kind(), &BuildConfig::attackSound);
}

int CBuilding::getHitSound() const
{
    return fieldOrZero(_kind(), &BuildConfig::hitSound);
}

int CBuilding::getDeadSound() const
{
    return fieldOrZero(_kind(), &BuildConfig::deathSound);
}
