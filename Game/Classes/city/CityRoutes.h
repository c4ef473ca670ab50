// The walking routes of a city's figures, around the inner footprints of its buildings.
#pragma once

#include "battle/routing/CRouteCalc.h"
#include "core/SSList.h"

struct BuildConfig;

class CityRoutes
{
public:
    // Frees the whole grid.
    void reset() { m_calculator.reset(); }
    void block(const BuildConfig& building, CellPos corner);
    int getWeight(int x, int y) const { return m_calculator.getWeights(x, y); }

    // Appends the route. It always ends on the target, even one inside a building or out of reach.
    void getPath(CellPos from, RCalc_Vector to, SSList<RCalc_Vector>& out);

private:
    void _appendWaypoints(RCalc_Vector start, RCalc_Vector goal, SSList<RCalc_Vector>& out);

    CRouteCalc m_calculator;
    RouteResult m_result;
};
