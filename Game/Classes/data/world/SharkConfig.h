// The rules of extortion, in which heroes hold a venue of the world map and collect from it (shark.xml).
#pragma once

#include "data/TableTypes.h"

#include <map>
#include <vector>

class TableRow;

struct PVEBuyTime
{
    int id = 0; // which purchase this is
    int cost = 0;
    int pveTime = 0;
};

struct MajorPVE
{
    int id = 0; // the venue
    int pveTime = 0;
    int chip = 0; // an item
    int time = 0;
    std::vector<RewardTriple> drop;
};

class SharkConfig
{
public:
    static SharkConfig* singleton();
    void loadSharkConfig();

    // The last row of each of these two lists only closes the one before it: from there on the answer is 0.
    int getPoint(int hold) const;
    int getTimeShorten(int strength) const;

    int getBlackmailCost() const { return m_blackmailCost; }
    int getBlackmailPoint() const { return m_blackmailPoint; }
    // Row 0 stands for every purchase that has none of its own.
    const PVEBuyTime* getPVEBuyTime(int purchase) const;
    const MajorPVE* getMajorPVE(int venue) const;

private:
    void _loadPurchases(const TableRow& section);
    void _loadVenues(const TableRow& section);

    int m_blackmailCost = 0;
    int m_blackmailPoint = 0;
    std::vector<NumberValue> m_points; // where the bracket starts, and its value
    std::map<int, PVEBuyTime> m_purchases;
    std::vector<NumberValue> m_timeShortenings;
    std::map<int, MajorPVE> m_venues;
};
