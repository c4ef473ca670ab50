/*
 * Loads four tables about areas, venues, income, events and rewards, and answers look-ups on them.
 * singleton() passes init() to loadedOnce, and init() runs one loader for each file; no loader
 * reads what another has filled. Venues are stored inside their areas, with a side index from
 * venue to area that getVenueConfig() follows. Several look-ups give null for an unknown key,
 * while venue income and the venue limit fall back to their highest row.
 */
#include "data/world/OrbitConfigMgr.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
// A row without a weight has 0, and the rows after it count on from there.
template <class Row>
int cumulativeWeight(const TableRow& row, const std::vector<Row>& earlier)
{
    if (!row.has("Weight"))
        return 0;
    // Weights 10, 20 and 5 become 10, 30 and 35. If the second row has no weight, the results are
    // 10, 0 and 5.
    return row.integer("Weight") + (earlier.empty() ? 0 : earlier.back().weight);
}

std::vector<FreezeEvent> readFreezeEvents(const TableRow& section)
{
    std::vector<FreezeEvent> events;
    for (const auto& [item, row] : section.childrenByKey("Item"))
    {
        // The braces are evaluated before push_back adds the row, so events.back() is still the
        // previous row when the weight is summed.
        events.push_back({
            .item = item,
            .weight = cumulativeWeight(row, events),
            .wayType = row.integer("WayType"),
            .textId = row.text("TextId"),
            .textInfo = row.text("TextInfo"),
            .iconAddress = row.text("IconAddress"),
            .wayTypeIcon = row.text("WayTypeIcon"),
        });
    }
    return events;
}

RewardPvp readPvpReward(const TableRow& row)
{
    RewardPvp reward;
    row.read("Point", reward.point);
    row.append("Reward1", reward.rewards[0]);
    row.append("Reward2", reward.rewards[1]);
    row.append("Reward3", reward.rewards[2]);
    row.read("Drop1", reward.drops[0]);
    row.read("Drop2", reward.drops[1]);
    row.read("Drop3", reward.drops[2]);
    return reward;
}
} // namespace

OrbitConfigMgr* OrbitConfigMgr::singleton()
{
    return loadedOnce(&OrbitConfigMgr::init);
}

void OrbitConfigMgr::init()
{
    // Run this once: m_businessPves, m_businesses and m_pvpRewards are appended to, so a second
    // run would repeat their rows.
    loadBossdom();
    loadBossdomEarnings();
    loadBossdomMap();
    loadBossdomPvp();
}

void OrbitConfigMgr::loadBossdom()
{
    const TableFile file("resource/xml/bossdom.xml", "OrbitConfigMgr");
    m_freezeEvents = readFreezeEvents(file.root().child("BossdomFreeze"));
    for (const auto& [fightBase, row] : file.root().child("BusinesPve").childrenByKey("FightBase"))
    {
        BusinesPve& pve = m_businessPves.emplace_back();
        pve.fightBase = fightBase;
        row.read("PveFightValue", pve.pveFightValue);
    }
    for (const auto& [item, row] : file.root().child("Busines").childrenByKey("Item"))
        m_businesses.push_back(
            {item, cumulativeWeight(row, m_businesses), row.text("TextId"), row.text("IconAddress")});
}

void OrbitConfigMgr::loadBossdomEarnings()
{
    const TableFile file("resource/xml/bossdom_earnings.xml", "loadBossdomEarnings");
    for (const auto& [resourceType, group] : file.root().childrenByKey("ResourceType"))
    {
        for (const auto& [held, row] : group.childrenByKey("OccupyStreet"))
        {
            // Creates the inner map together with its first row, so a resource type that is
            // present has at least one row. getVenueIncome() relies on this.
            VenueIncome& income = m_incomeByResource[resourceType][held];
            income.occupyStreet = held;
            row.overwrite("Income", income.income);
            row.overwrite("Capacity", income.capacity);
        }
    }
}

void OrbitConfigMgr::loadBossdomMap()
{
    const TableFile file("resource/xml/bossdom_map.xml", "loadBossdomMap");
    for (const auto& [areaId, row] : file.root().childrenByKey("AreaId"))
    {
        AreaConfig& area = m_areas[areaId];
        area.areaId = areaId;
        // Must come before VenueMax, which is filed under this level. In the other order a new
        // area's limit would land under level 0.
        row.overwrite("ThLv", area.thLv);
        if (row.has("VenueMax"))
        {
            row.overwrite("VenueMax", area.venueMax);
            // Areas with the same thLv share one entry, and the last one read sets it.
            m_venueMaxByThLevel[area.thLv] = area.venueMax;
        }
        row.overwrite("UnlockFightValue", area.unlockFightValue);
        row.read("UnlockCost", area.unlockCost);

        for (const auto& [venueId, venueRow] : row.childrenByKey("VenueId"))
        {
            VenueConfig& venue = area.venues[venueId];
            venue.venueId = venueId;
            venueRow.overwrite("VenueType", venue.venueType);
            venueRow.overwrite("ResourceType", venue.resourceType);
            // Written for each venue stored in an area, so that a venue can be found by its id
            // alone. If two areas list the same venue id, the index points to the later one.
            m_areaIdByVenue[venueId] = areaId;
        }
    }
}

void OrbitConfigMgr::loadBossdomPvp()
{
    const TableFile file("resource/xml/bossdom_pvp.xml");
    for (const auto& [point, row] : file.root().childrenByKey("Point"))
        m_pvpRewards.push_back(readPvpReward(row));
}

const AreaConfig* OrbitConfigMgr::getAreaConfig(int areaId) const
{
    return findRecord(m_areas, areaId);
}

const VenueConfig* OrbitConfigMgr::getVenueConfig(int venueId) const
{
    const int* areaId = findRecord(m_areaIdByVenue, venueId);
    // The area needs no null check: an id enters m_areaIdByVenue only after its area was created
    // in m_areas.
    return areaId ? findRecord(getAreaConfig(*areaId)->venues, venueId) : nullptr;
}

const VenueIncome* OrbitConfigMgr::getVenueIncome(int resourceType, int held) const
{
    const auto* rows = findRecord(m_incomeByResource, resourceType);
    if (!rows)
        return nullptr;
    // An exact row wins. Otherwise, with rows 1 to 5, holding 7 venues gives row 5 and holding 0
    // gives null.
    if (const VenueIncome* row = findRecord(*rows, held))
        return row;
    // The rows are numbered from 1, so their count stands for the highest number.
    return static_cast<unsigned>(held) < rows->size() ? nullptr : &rows->rbegin()->second;
}

const FreezeEvent* OrbitConfigMgr::getFreezeEvent(int item) const
{
    return findRow(m_freezeEvents, &FreezeEvent::item, item);
}

const VenueBusines* OrbitConfigMgr::getVenueBusines(int item) const
{
    return findRow(m_businesses, &VenueBusines::item, item);
}

const RewardPvp* OrbitConfigMgr::getRewardPvp(int points) const
{
    return findBracket(m_pvpRewards, &RewardPvp::point, points);
}

int OrbitConfigMgr::getVenueMax(int thLevel) const
{
    // The emptiness test also guards rbegin() below, which needs at least one entry.
    if (thLevel <= 0 || m_venueMaxByThLevel.empty())
        return 0;
    const int* exact = findRecord(m_venueMaxByThLevel, thLevel);
    // A level without an entry takes the limit of the highest level listed: with entries for 1 to
    // 10, level 12 gets that of level 10.
    return exact ? *exact : m_venueMaxByThLevel.rbegin()->second;
}
