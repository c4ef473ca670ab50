// A second finder over the walking grid (WalkGrid.h) that floods it in waves with accumulated step costs, keeps one
// direction code per reached cell and writes the route as direction codes before turning it into points. It knows
// no walls: a cell is passable up to kLastOpen and an obstacle above.
#pragma once

#include "scene/nodes/WalkGrid.h"

#include <array>
#include <cstdint>
#include <list>
#include <vector>

class AStarPlus
{
public:
    static AStarPlus* Instance();
    static void Release();

    void setMapHandler(const unsigned char* grid) { m_map = grid; }
    // The request gives both ends; these are kept for callers of the other finder.
    void setStartPoint(const walk::point&) {}
    void setEndPoint(const walk::point&) {}
    // The second argument is ignored.
    void startSearch(walk::walkParam param, unsigned char);
    // Fills the first len codes: the direction codes from the start, then -1.
    void Find(walk::walkParam param, signed char* codes, int len);
    // Appends the route to `list`, which is not cleared first.
    void getPathList(std::list<walk::point>& list) const;
    const std::vector<walk::point>& getPathList() const { return m_path; }
    walk::point getFirstWall() const { return m_firstWall; }
    bool isObstacle(short x, short y) const;
    static void PathReverse(short* cells, int n);

private:
    static constexpr int kWaveSize = 1024;
    static constexpr int kCodeCount = 512;

    AStarPlus() = default;
    // Writes the codes of the route that ends at `end`; `len` is at most kWaveSize - 1.
    void _buildRoute(int start, int end, signed char* codes, int len);

    static AStarPlus* m_This;

    const unsigned char* m_map = nullptr;
    walk::point m_firstWall;
    std::vector<walk::point> m_path;
    std::array<std::uint16_t, walk::kCellCount> m_cost{};
    std::array<std::int16_t, walk::kCellCount> m_parent{};
    std::array<std::int8_t, walk::kCellCount> m_direction{};
    std::array<std::int16_t, kWaveSize> m_route{};
    std::array<std::int16_t, kWaveSize> m_nextWave{};
    std::array<std::int16_t, kWaveSize> m_wave{};
};
