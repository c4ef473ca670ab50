// The sample towns, drawn as text.
#pragma once

#include "standin/features/city/Building.h"

#include <string_view>

namespace standin
{
struct TownPlan
{
    // Numbered from 1, row by row. A type that does not reach the wanted level stands at its highest.
    std::vector<Building> layOut() const;

    int level = 1;
    std::map<int, int> levelsByType{}; // Exceptions to `level`.
    int stockPercent = 0;              // How full the stores and producers are.
    // A sign and a space for each block of 2 x 2 cells, around the middle of the map; x runs along a row. A building's
    // sign fills all its blocks, and TownPlan.cpp has the legend.
    std::vector<std::string_view> rows;
};

extern const TownPlan kVeteranPlan;
extern const TownPlan kNewPlayerPlan;
extern const TownPlan kCroftPlan;
extern const TownPlan kFarmPlan;
extern const TownPlan kHamletPlan;
extern const TownPlan kFortressPlan;
} // namespace standin
