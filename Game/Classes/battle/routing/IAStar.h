// A route search over a grid of weights: -1 blocks a cell, a positive weight makes it dearer to enter.
#pragma once

#include "battle/routing/RouteResult.h"

// The factor of the heuristic. The higher it is, the straighter a search heads for its goal.
enum class AStarLevel
{
    Default = 3,
    Greedy = 6,
};

// A rectangle of cells, edges included.
struct CSRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class IAStar
{
public:
    virtual ~IAStar() = default;

    // Replace the whole grid: from columns[x][y], or from weights[x + width * y].
    virtual void loadMapCollision(const int* const* columns, int width, int height) = 0;
    virtual void loadMapCollision(const int16_t* weights, int width, int height) = 0;
    virtual void setMapCollision(int x, int y, int16_t weight) = 0;
    virtual void clearMapCollision() = 0;
    virtual bool isCalcCollision(float x, float y) const = 0;

    // True when a route was found; getResult then gives it.
    virtual bool start(const RCalc_Vector& from, const RCalc_Vector& to, AStarLevel level) = 0;
    // The same, searching from both ends at once.
    virtual bool start_DoubleDir(const RCalc_Vector& from, const RCalc_Vector& to, AStarLevel level) = 0;
    virtual void getResult(RouteResult& result) const = 0;

    // The cost of the last route, for the searches that keep one.
    virtual int getGone() const { return 0; }
    // Ends routes before they come within `radius` of `area`, for the searches that can.
    virtual void setRadius(const CSRect& /*area*/, uint16_t /*radius*/) {}
    virtual void CheckStraightFirst(bool) {}
    virtual void ignoreWallWeight(bool) {}

    // Search and fetch in one call. `result` is left alone when there is no route.
    bool start(const RCalc_Vector& from, const RCalc_Vector& to, RouteResult& result,
               AStarLevel level = AStarLevel::Default)
    {
        return start(from, to, level) && fetch(result);
    }
    bool start_DoubleDir(const RCalc_Vector& from, const RCalc_Vector& to, RouteResult& result,
                         AStarLevel level = AStarLevel::Default)
    {
        return start_DoubleDir(from, to, level) && fetch(result);
    }

private:
    bool fetch(RouteResult& result) const
    {
        getResult(result);
        return true;
    }
};
