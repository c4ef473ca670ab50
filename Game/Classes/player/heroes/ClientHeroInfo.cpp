/*
 * Turns the server's record of one hero into the numbers that the client shows: base values,
 * fighting capacity, shard state and troop limit. A hero starts from its table row alone and
 * becomes owned once a record is accepted. Records pass through initializeAsPreview, which finds
 * the table rows, stores the record, rebuilds the soldiers if asked, and then derives the values
 * that depend on these. On the path for real records the manager is told of the building
 * afterwards. A soldier change takes the same road with an edited copy of the stored record.
 */
#include "player/heroes/ClientHeroInfo.h"

#include "core/Log.h"
#include "core/Saturate.h"
#include "data/TableLookup.h"
#include "data/battle/CPassivityConfig.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/HeroExConfigMgr.h"
#include "data/hero/SoldierConfigManager.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "player/heroes/HeroFaults.h"
#include "ui/text/Localised.h"

#include <algorithm>
#include <utility>

namespace
{
// Null tells the caller to stop before it touches the hero.
const HeroConfig* findHeroConfig(int id, HeroFaults& faults)
{
    const HeroConfig* config = HeroConfigManager::singleton()->GetConfig(id);
    if (!config && faults.isNew("hero " + std::to_string(id)))
        LOG_ERROR("could not found hero config data, id:[%d], create client hero data model failed\n", id);
    return config;
}

const PassivitySkillInfo* talentOf(const MsgHeroData& hero)
{
    return CPassivityConfig::singleton()->getPassivityInfo(hero.perksSkillId);
}

// Level 1 gives the base itself. Base 100, growth 2.5 and level 5 give 100 + 4 * 2.5 = 110.
unsigned grown(int base, float growth, int level)
{
    return saturate<unsigned>(static_cast<float>(base) + static_cast<float>(level - 1) * growth);
}

// The percent is an increase, not a factor: 200 raised by 25 gives 250, and 0 leaves 200.
unsigned raisedByPercent(unsigned value, int percent)
{
    return saturate<unsigned>(static_cast<float>(value) * (1 + static_cast<float>(percent) / 100));
}
} // namespace

bool ClientHeroInfo::initializeWithHeroID(int id)
{
    const HeroConfig* config = findHeroConfig(id, m_faults);
    if (!config)
        return false;
    // The bag is not asked for shards: during a reload it still holds those of the last login.
    *this = ClientHeroInfo();
    // Set after the reset, which has just put the id and the config back to their defaults.
    m_id = id;
    m_config = config;
    return true;
}

bool ClientHeroInfo::initilaizeWithServerData(const MsgHeroData& data, bool withSoldiers)
{
    if (!initializeAsPreview(data, withSoldiers))
        return false;
    // Reached for accepted records alone, so a refused one leaves the manager's building index as
    // it was. It is called even when the building has not changed.
    HeroDataManager::singleton()->onHeroBuildingIDChanged(m_id, m_oldBuildingId, m_newBuildingId);
    return true;
}

bool ClientHeroInfo::heroServerDataChanged(const MsgHeroData& data, bool withSoldiers)
{
    return initilaizeWithServerData(data, withSoldiers);
}

bool ClientHeroInfo::initializeAsPreview(const MsgHeroData& data, bool withSoldiers)
{
    // A record without its table rows leaves the hero as it was, so an unowned one does not read as owned.
    if (!_findTableRows(data))
        return false;

    // Read before the record is overwritten. Building 5 followed by 7 gives old 5 and new 7, a
    // repeat gives 7 and 7, and the first record gives kUnset as the old one.
    m_oldBuildingId = m_serverData ? m_serverData->buildingId : kUnset;
    m_newBuildingId = data.buildingId;
    m_serverData = data;
    m_id = data.heroId;
    m_lastLevel = data.level;

    // Before the capacity, which counts the active soldier's power. Without a rebuild the present
    // SoldierInfo objects stay, and so do pointers to them.
    if (withSoldiers)
        _rebuildSoldiers();
    // The record is stored by now, so isActive() holds and this refreshes the count without making
    // the hero summonable.
    onRsetShardCount();
    _deriveBaseValues();
    _deriveFightingCapacity();
    // Comes last, as the limit depends on the hero's new level and a rebuild has replaced the
    // soldier objects.
    if (SoldierInfo* soldier = getActiveSoldierPer())
        soldier->setActiveMaxSoldierCount(getActiviteSoldierMaxCount());
    return true;
}

bool ClientHeroInfo::_findTableRows(const MsgHeroData& data)
{
    const HeroConfig* config = findHeroConfig(data.heroId, m_faults);
    if (!config)
        return false;
    const HeroConfigQty* quality = config->GetHeroQty(data.quality);
    if (!quality)
    {
        // The spaces keep the keys apart: hero 1 with quality 12 and hero 11 with quality 2 would
        // otherwise both end in 112.
        if (m_faults.isNew("quality " + std::to_string(data.heroId) + " " + std::to_string(data.quality)))
            LOG_ERROR("could not found hero quality - [%d] data, hero id:[%d]\n", data.quality, data.heroId);
        return false;
    }
    const HeroConfigStar* star = quality->GetHeroStar(data.star);
    if (!star)
    {
        if (m_faults.isNew("star " + std::to_string(data.heroId) + " " + std::to_string(data.quality) + " " +
                           std::to_string(data.star)))
            LOG_ERROR("could not found hero star - [%d] data, hero id:[%d], quality:[%d]\n", data.star, data.heroId,
                      data.quality);
        return false;
    }
    // Assigned together after the last check, so the quality and star rows belong to this hero
    // row. The derivations and isStarMax() rely on that and read them without a null test once a
    // record is stored.
    m_config = config;
    m_quality = quality;
    m_star = star;
    return true;
}

void ClientHeroInfo::_deriveBaseValues()
{
    const int level = m_serverData->level;
    // The star row gives the base and the quality row the growth per level.
    m_maxHp = grown(m_star->hp, m_quality->hpGrow, level);
    m_attack = grown(m_star->atk, m_quality->atkGrow, level);
    m_defence = grown(m_star->def, m_quality->defGrow, level);

    // The talent raises the grown values, not the table's base: 110 HP after growth and a talent
    // of 50 percent give 165.
    if (const PassivitySkillInfo* talent = talentOf(*m_serverData))
    {
        m_maxHp = raisedByPercent(m_maxHp, talent->hpPer);
        m_attack = raisedByPercent(m_attack, talent->attackPer);
        m_defence = raisedByPercent(m_defence, talent->defendPer);
    }
}

// In single precision and in this order, to agree with the server's figure.
void ClientHeroInfo::_deriveFightingCapacity()
{
    const MsgHeroData& data = *m_serverData;
    const HeroExConfigMgr& growth = *HeroExConfigMgr::singleton();
    const int speedCoefficient = growth.getSpeedCoefficient();
    // A remainder is dropped: move speed 250 with coefficient 100 gives rank 2. A coefficient of 0
    // gives rank 0 instead of a division by zero.
    const int speedRank = speedCoefficient != 0 ? growth.getMoveSpeed(m_id, data.star) / speedCoefficient : 0;
    const skillLvConfing* skill = CSkillConfingMgr::singleton()->getSkillLvConfig(m_config->autoSkill, data.skillLevel);
    const SoldierInfo* soldier = getActiveSoldier();
    const SoldierConfigLV* troop = soldier ? soldier->getCurrentLvSoldierConfig() : nullptr;

    const float perLevel =
        m_quality->quaRatio * m_quality->lvRatio + static_cast<float>(speedRank) * m_quality->spdRatio;
    // At level 10 with quality ratio 2, level ratio 3, speed rank 2 and speed ratio 0.5, perLevel
    // is 7 and this term 70. A skill power of 20 then adds 2 * 20, making 110.
    float capacity = static_cast<float>(data.level) * perLevel;
    capacity += m_quality->quaRatio * static_cast<float>(fieldOrZero(skill, &skillLvConfing::fightPower));
    capacity += static_cast<float>(fieldOrZero(talentOf(data), &PassivitySkillInfo::fightingPower));
    capacity += static_cast<float>(fieldOrZero(troop, &SoldierConfigLV::power));
    capacity += static_cast<float>(growth.getStarCoefficient() * data.star);
    m_fightingCapacity = saturate<unsigned>(capacity);
}

int ClientHeroInfo::getHeroType() const
{
    return m_config ? m_config->heroType : 0;
}

std::string ClientHeroInfo::getHeroName() const
{
    return m_config ? textOf(m_config->nameId).str() : "";
}

std::string ClientHeroInfo::getHeroIconPath_S() const
{
    return m_config ? m_config->iconFileS : "";
}

std::string ClientHeroInfo::getHeroIconPath_R() const
{
    return m_config ? m_config->iconFileR : "";
}

std::string ClientHeroInfo::getHeroIconPath_L() const
{
    return m_config ? m_config->iconFileL : "";
}

std::string ClientHeroInfo::getHeroIconPath_E() const
{
    return m_config ? m_config->iconFileE : "";
}

std::string ClientHeroInfo::getHeroBodyPaht() const
{
    return m_config ? m_config->bodyFile : "";
}

int ClientHeroInfo::getMaxLevel() const
{
    if (!m_serverData)
        return 0;
    // The limit follows the star, so a new star can change it while the level stays.
    const HeroStarLV* star = HeroExConfigMgr::singleton()->getHeroStarLV(m_config->lvType, m_serverData->star);
    return fieldOrZero(star, &HeroStarLV::maxLvl);
}

int ClientHeroInfo::getMaxExpByLeven(int level) const
{
    return m_serverData ? HeroExConfigMgr::singleton()->getHeroUpgradeExp(m_config->lvType, level) : 0;
}

bool ClientHeroInfo::isQualityMax() const
{
    // The top is reached when the table has no row one step up. A hero that is not owned answers
    // false.
    return m_serverData && !m_config->GetHeroQty(m_serverData->quality + 1);
}

bool ClientHeroInfo::isStarMax() const
{
    return m_serverData && !m_quality->GetHeroStar(m_serverData->star + 1);
}

NumberValue ClientHeroInfo::_shardNeed() const
{
    // The quality row is set with the first accepted record; until then the price is that of
    // summoning.
    if (m_quality)
        return m_quality->proItem;
    return m_config ? m_config->heroChip : NumberValue{};
}

void ClientHeroInfo::onRsetShardCount()
{
    if (!m_config)
        return;
    const auto [itemId, needed] = m_config->heroChip;
    // With 40 needed, 39 leaves the hero in preparation and 40 makes it summonable.
    m_shardCount = BagManager::singleton()->getItemCount(itemId);
    // Once summonable, it stays so: heroes never go back to the group in preparation.
    if (!isActive() && m_shardCount >= needed)
        m_isSummonable = true;
}

const SoldierInfo* ClientHeroInfo::getSoldierByID(int id) const
{
    return findRecord(m_soldiers, id);
}

SoldierInfo* ClientHeroInfo::getSoldierByID(int id)
{
    const auto found = m_soldiers.find(id);
    return found == m_soldiers.end() ? nullptr : &found->second;
}

const SoldierInfo* ClientHeroInfo::getActiveSoldier() const
{
    return m_serverData ? getSoldierByID(m_serverData->activeSoldierId) : nullptr;
}

SoldierInfo* ClientHeroInfo::getActiveSoldierPer()
{
    return m_serverData ? getSoldierByID(m_serverData->activeSoldierId) : nullptr;
}

int ClientHeroInfo::getActiviteSoldierMaxCount() const
{
    const SoldierInfo* soldier = getActiveSoldier();
    if (!soldier)
        return 0;
    // The soldier's own limit plus what the hero's level adds for that soldier: 10 and 5 make 15.
    return soldier->getMaxSoldierCount() +
           HeroExConfigMgr::singleton()->getHeroMaxSoldier(m_config->expType, getCurrentLv(), soldier->getSoldierID());
}

void ClientHeroInfo::changeSoldier(const MsgHeroData::Soldier& changed)
{
    SoldierInfo* soldier = getSoldierByID(changed.id);
    if (!soldier)
        return;
    soldier->setSoldierLv(changed.level, &m_faults);
    soldier->setSoldierCount(changed.count);

    // The change also goes into a copy of the record, so that record and SoldierInfo agree and the
    // refresh derives the capacity anew. The record is there, because soldiers are built from one.
    MsgHeroData data = *m_serverData;
    const auto entry = std::ranges::find(data.soldiers, changed.id, &MsgHeroData::Soldier::id);
    if (entry != data.soldiers.end())
        *entry = changed;
    // False keeps the SoldierInfo objects: a rebuild would end the pointer that the manager goes
    // on using after this call.
    heroServerDataChanged(data, false);
}

void ClientHeroInfo::_rebuildSoldiers()
{
    // Ends the pointers that getSoldierByID() has given out.
    m_soldiers.clear();
    m_soldierIdsByShard.clear();

    for (const MsgHeroData::Soldier& entry : m_serverData->soldiers)
    {
        SoldierInfo soldier;
        // An entry that fails with its level is tried by its id alone, without its count, and is
        // left out if that fails too.
        if (soldier.initializeBySoldierIDAndLevel(entry.id, entry.level, &m_faults))
            soldier.setSoldierCount(entry.count);
        else if (!soldier.initializeBySoldierID(entry.id, &m_faults))
            continue;
        _addSoldier(soldier);
    }
    // After the server's entries, so that a locked soldier does not replace one that the record
    // holds.
    for (const int id : m_config->soldierIds)
    {
        if (SoldierInfo locked; !m_soldiers.contains(id) && locked.initializeBySoldierID(id, &m_faults))
            _addSoldier(locked);
    }
    sortSoldierID();
}

void ClientHeroInfo::_addSoldier(const SoldierInfo& soldier)
{
    const int id = soldier.getSoldierID();
    const bool isNew = m_soldiers.insert_or_assign(id, soldier).second;
    // A repeated id has replaced the earlier soldier by now and is logged. When two soldiers share
    // a shard item, the first one added keeps it.
    if (isNew)
        m_soldierIdsByShard.try_emplace(soldier.getShardItemID(), id);
    else if (m_faults.isNew("twin soldier " + std::to_string(id) + " " + std::to_string(m_id)))
        LOG_ERROR("soldier was exist, create failed, id:[%d], hero id:[%d]\n", id, m_id);
}

void ClientHeroInfo::onResetSoldierShardCount(int itemId)
{
    const int* soldierId = findRecord(m_soldierIdsByShard, itemId);
    if (!soldierId)
        return;
    // The lookup cannot miss: both maps are cleared together, and an id enters the index together
    // with its soldier.
    m_soldiers.at(*soldierId).onResetShardCount();
    sortSoldierID();
}

void ClientHeroInfo::sortSoldierID()
{
    m_soldierIds.clear();
    for (const auto& [id, soldier] : m_soldiers)
        m_soldierIds.push_back(id);
    // Stable, so that equals stay in the order of their ids.
    std::ranges::stable_sort(m_soldierIds, std::greater(), [this](int id) {
        const SoldierInfo& soldier = m_soldiers.at(id);
        // Level decides before shards: level 3 with 0 shards precedes level 2 with 50, which
        // precedes level 2 with 10.
        return std::pair(soldier.getSoldierLv(), soldier.getCurrentShardCount());
    });
}
