// A thin facade over the grid path finder and its random numbers, for code that wants one name for both.
#pragma once

#include "scene/nodes/WalkGrid.h"

#include <list>
#include <vector>

class AStarWalk;

class PathTool
{
public:
    static PathTool* Instance();
    // Leaves the finder in place.
    static void Release();
    ~PathTool() { m_This = nullptr; }

    void setMapHandler(const unsigned char* grid);
    void setStartPoint(const walk::point& cell);
    void setEndPoint(const walk::point& cell);
    void startSearch(const walk::walkParam& param, unsigned char allowBlockedEnd);
    void getPathList(std::list<walk::point>& list);
    const std::vector<walk::point>& getPathList();
    walk::point getFirstWall() const;

    // Seeds the C library's 48-bit generator with the time in seconds.
    static void randomize();
    // lrand48() modulo n, n below 1 counting as 1.
    static int randGet(int n);
    void beginPerformanceCounter() {}
    void endPerformanceCounter() {}

private:
    PathTool();

    static PathTool* m_This;
    AStarWalk* m_finder;
};
