// The display's random source, and an A* path finder over the battle map's walking grid (WalkGrid.h) in which walls
// can be crossed at a higher cost. A search runs to an exact end cell or to the first open cell within a distance
// band around it; the route is built when first asked for, as turning points, each wall crossing marked by storing
// the first cell after it negated. Making the singleton seeds the C library's 48-bit generator, which scenes,
// models and effects draw from; the battle simulation has a generator of its own.
#pragma once

#include "scene/nodes/WalkGrid.h"

#include <array>
#include <cstdint>
#include <list>
#include <vector>

namespace walk
{
struct Node
{
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint32_t f = 0; // g + h: the open list's order
    std::uint32_t g = 0; // cost from the start
    std::int32_t h = 0;
    Node* parent = nullptr;
    Node* next = nullptr; // in the open, closed or free list
    Node* prev = nullptr; // in the open list
};
} // namespace walk

// The search nodes' free list, shared by every finder; it grows on demand.
class NodePool
{
public:
    // Zeroed, reused or new.
    static walk::Node* allocNode();
    static void freeNode(walk::Node* node);
    static void freeAll();

private:
    static walk::Node* m_freeList;
};

class AStarWalk
{
public:
    static AStarWalk* Instance();
    static void Release();
    virtual ~AStarWalk();

    void randomize();
    // From 0 to count - 1; 0 for a count below 2.
    int randGet(int count);

    // The grid stays the caller's and may change between searches.
    void setMapHandler(const unsigned char* grid) { m_map = grid; }
    void setStartPoint(const walk::point& cell) { m_start = cell; }
    void setEndPoint(const walk::point& cell) { m_end = cell; }
    // A blocked end cell refuses the search unless allowBlockedEnd. Success shows as a route.
    void startSearch(const walk::walkParam& param, unsigned char allowBlockedEnd);
    // Appends the route to `list`, which is not cleared first.
    void getPathList(std::list<walk::point>& list);
    const std::vector<walk::point>& getPathList();
    // The first wall cell of the last built route, or (-1, -1).
    walk::point getFirstWall() const { return m_firstWall; }

    // Outside the grid, or above kLastWall.
    bool isBlocked(short x, short y) const;
    bool isWall(short x, short y) const;
    bool isObstacle(short x, short y) const { return isBlocked(x, y) || isWall(x, y); }

    // The first and last points stay; each straight run of equal steps keeps only its two ends.
    static void floyd(std::vector<walk::point>& path);
    static walk::point floydVector(const walk::point& a, const walk::point& b);

private:
    enum CellStatus : std::int8_t
    {
        Unlisted = -1,
        Open = 0,
        Closed = 1,
    };

    AStarWalk() { randomize(); }

    walk::Node* getFromList(short x, short y, int which) const;
    void clearStatus();
    void addToOpenList(walk::Node* node);
    void removeFromOpenList(walk::Node* node);
    walk::Node* getBestOpenNode();
    void addToCloseList(walk::Node* node);
    void validAddToOpenList(walk::Node* node);
    void setGn(walk::Node* node) const;
    void setHn(walk::Node* node) const;
    void setFn(walk::Node* node) const;
    // True when the search ends here, with or without success.
    bool isSearchFinished(walk::Node* node);
    void getPath();
    unsigned char _cell(int x, int y) const { return m_map[walk::cellOf(x, y)]; }

    static AStarWalk* m_This;

    const unsigned char* m_map = nullptr;
    std::vector<walk::point> m_path;
    bool m_found = false;
    // Set by a search that ran: a refused one leaves no route to build, not the one before it.
    bool m_searched = false;
    unsigned char m_minRange = 0;
    unsigned char m_maxRange = 0;
    std::uint16_t m_closestDistance = 0;
    walk::point m_closest;
    walk::point m_firstWall;
    walk::point m_start;
    walk::point m_end;
    walk::Node* m_open = nullptr;
    walk::Node* m_closed = nullptr;
    std::array<walk::Node*, walk::kCellCount> m_cellNodes{};
    std::array<std::int8_t, walk::kCellCount> m_cellStatus{};
};
