/*
 * Loads the four sections of one XML table into two bracket lists, two maps and two plain numbers,
 * and answers look-ups from them. singleton() hands the loader to loadedOnce. Amounts that fall
 * into ranges go through bracketValue, while exact ids go through findRecord.
 */
#include "data/world/SharkConfig.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
// A row whose value can't be read is left out, not stored as 0. If that is the last row, the one
// before it becomes the closing row.
std::vector<NumberValue> readBrackets(const TableRow& section, const char* startAttribute, const char* valueAttribute)
{
    std::vector<NumberValue> brackets;
    for (const auto& [start, row] : section.childrenByKey(startAttribute))
    {
        if (int value = 0; row.read(valueAttribute, value))
            brackets.push_back({start, value});
    }
    return brackets;
}

// Landing on the last entry gives 0 whatever its value, so a list of one row answers 0 for every
// amount. The null test comes first, which keeps back() from being called on an empty list.
int bracketValue(const std::vector<NumberValue>& brackets, int amount)
{
    const NumberValue* bracket = findBracket(brackets, &NumberValue::first, amount);
    return bracket && bracket != &brackets.back() ? bracket->second : 0;
}
} // namespace

SharkConfig* SharkConfig::singleton()
{
    return loadedOnce(&SharkConfig::loadSharkConfig);
}

void SharkConfig::loadSharkConfig()
{
    const TableFile file("resource/xml/shark.xml", "loadSharkConfig");
    const TableRow points = file.root().child("BlackmailRenew");
    const TableRow purchases = file.root().child("PVEBuyTime");
    const TableRow timeShortenings = file.root().child("HeroSword");
    const TableRow venues = file.root().child("MajorPVE");
    // All four sections must be there before the first one is stored; otherwise the members keep
    // what they had.
    if (!points || !purchases || !timeShortenings || !venues)
        return;

    m_points = readBrackets(points, "PVEHold", "Point");
    _loadPurchases(purchases);
    m_timeShortenings = readBrackets(timeShortenings, "Point", "TimeShorten");
    _loadVenues(venues);
}

void SharkConfig::_loadPurchases(const TableRow& section)
{
    section.read("Cost", m_blackmailCost);
    section.read("Point", m_blackmailPoint);
    for (const auto& [id, row] : section.childrenByKey("ID"))
    {
        PVEBuyTime& purchase = m_purchases[id];
        purchase.id = id;
        row.read("Cost", purchase.cost);
        row.read("PVETime", purchase.pveTime);
    }
}

void SharkConfig::_loadVenues(const TableRow& section)
{
    for (const auto& [id, row] : section.childrenByKey("ID"))
    {
        MajorPVE& venue = m_venues[id];
        venue.id = id;
        row.read("PVETime", venue.pveTime);
        row.read("Chip", venue.chip);
        row.read("Time", venue.time);
        row.append("Drop", venue.drop);
    }
}

int SharkConfig::getPoint(int hold) const
{
    return bracketValue(m_points, hold);
}

int SharkConfig::getTimeShorten(int strength) const
{
    return bracketValue(m_timeShortenings, strength);
}

// With rows 0, 1 and 2 listed, purchase 7 gets row 0. The id of the result can therefore differ
// from the one asked for, and null is left for a table without a row 0.
const PVEBuyTime* SharkConfig::getPVEBuyTime(int purchase) const
{
    const PVEBuyTime* row = findRecord(m_purchases, purchase);
    return row ? row : findRecord(m_purchases, 0);
}

const MajorPVE* SharkConfig::getMajorPVE(int venue) const
{
    return findRecord(m_venues, venue);
}
