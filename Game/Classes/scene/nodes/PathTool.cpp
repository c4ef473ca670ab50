/*
 * Passes path requests straight on to the AStarWalk finder fetched by the constructor, so the
 * grid, the end points and the route live there and not here. The random numbers are apart from it
 * and need no instance.
 */
#include "scene/nodes/PathTool.h"

#include "scene/nodes/AStarWalk.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

PathTool* PathTool::m_This = nullptr;

PathTool::PathTool() : m_finder(AStarWalk::Instance()) {}

PathTool* PathTool::Instance()
{
    if (!m_This)
        m_This = new PathTool();
    return m_This;
}

void PathTool::Release()
{
    // The destructor clears m_This, so the next Instance() makes a fresh facade instead of
    // returning a dangling pointer.
    delete m_This;
}

void PathTool::setMapHandler(const unsigned char* grid)
{
    m_finder->setMapHandler(grid);
}

void PathTool::setStartPoint(const walk::point& cell)
{
    m_finder->setStartPoint(cell);
}

void PathTool::setEndPoint(const walk::point& cell)
{
    m_finder->setEndPoint(cell);
}

void PathTool::startSearch(const walk::walkParam& param, unsigned char allowBlockedEnd)
{
    m_finder->startSearch(param, allowBlockedEnd);
}

void PathTool::getPathList(std::list<walk::point>& list)
{
    m_finder->getPathList(list);
}

const std::vector<walk::point>& PathTool::getPathList()
{
    return m_finder->getPathList();
}

walk::point PathTool::getFirstWall() const
{
    return m_finder->getFirstWall();
}

void PathTool::randomize()
{
    srand48(static_cast<long>(std::time(nullptr)));
}

int PathTool::randGet(int n)
{
    // n = 6 gives 0 to 5; n = 0 gives 0 instead of dividing by zero.
    return static_cast<int>(lrand48() % std::max(n, 1));
}
