// Offers CPathFinder as a route search, on a grid of any size. An alternative to CA_Star that battles do not use.
#pragma once

#include "battle/routing/IAStar.h"
#include "battle/routing/finder/CPathFinder.h"
#include "battle/routing/finder/CPathResultManager.h"

#include <memory>
#include <optional>

class CAStarAdaptor final : public IAStar, public ICollisionSet
{
public:
    ~CAStarAdaptor() override;

    void loadMapCollision(const int* const* columns, int width, int height) override;
    void loadMapCollision(const int16_t* weights, int width, int height) override;
    void setMapCollision(int x, int y, int16_t weight) override;
    void clearMapCollision() override;
    bool isCalcCollision(float x, float y) const override;

    using IAStar::start;
    using IAStar::start_DoubleDir;
    // Asked for the same route again on an unchanged grid, it does not search.
    bool start(const RCalc_Vector& from, const RCalc_Vector& to, AStarLevel level) override;
    // The finder has no two-sided search, so this is `start`.
    bool start_DoubleDir(const RCalc_Vector& from, const RCalc_Vector& to, AStarLevel level) override;
    void getResult(RouteResult& result) const override;
    int getGone() const override;
    void setRadius(const CSRect& area, uint16_t radius) override { m_exclusion = {area, radius}; }
    void CheckStraightFirst(bool straightFirst) override { m_straightFirst = straightFirst; }

    bool isBlock(int x, int y) const override;
    int getGoneValue(int x, int y) const override;
    int getWeights(int x, int y) const;

private:
    struct Exclusion
    {
        CSRect area;
        int radius;
    };

    CPathResultManager::Key bufferKey() const { return {m_width, m_height, 1}; }
    bool contains(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }
    void resize(int width, int height);
    int getPathResultGone(int x, int y, bool diagonal) const;
    bool exclusion(int x, int y) const;

    std::unique_ptr<CPathFinder> m_finder;
    std::vector<int16_t> m_grid;
    int m_width = 0;
    int m_height = 0;
    std::vector<CellPos> m_path;
    std::optional<Exclusion> m_exclusion;
    bool m_straightFirst = false;
};
