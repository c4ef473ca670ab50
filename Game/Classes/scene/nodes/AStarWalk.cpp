/*
 * Searches the walking grid by A*, with walls passable at a higher cost. startSearch expands the
 * cheapest open node until isSearchFinished accepts a target or the open list runs dry. Two
 * per-cell arrays record which list holds a cell and by which node, so they must change together
 * with the lists. The nodes stay alive after the search because getPath follows their parent links
 * when the route is first asked for; the next search that passes its checks on grid and cells
 * returns them to the pool.
 */
#include "scene/nodes/AStarWalk.h"

#include "Engine/base/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>

using walk::Node;
using walk::point;

namespace
{
constexpr std::uint32_t kStraightCost = 10;
constexpr std::uint32_t kDiagonalCost = 14;
// Entering a wall cell costs five times as much as open ground, so one straight step into a wall
// weighs as much as five open ones.
constexpr std::uint32_t kWallStraightCost = 50;
constexpr std::uint32_t kWallDiagonalCost = 70;
constexpr std::uint16_t kFarAway = 65535;
constexpr point kNoCell{-1, -1};
} // namespace

Node* NodePool::m_freeList = nullptr;

Node* NodePool::allocNode()
{
    if (!m_freeList)
        return new Node();
    Node* node = m_freeList;
    // The head is unhooked before the node is reset, as the reset wipes its next link.
    m_freeList = node->next;
    *node = Node();
    return node;
}

void NodePool::freeNode(Node* node)
{
    if (!node)
        return;
    *node = Node();
    node->next = m_freeList;
    m_freeList = node;
}

// Reaches just the nodes in the free list. Those in a finder's open or closed list stay with that
// finder.
void NodePool::freeAll()
{
    while (Node* node = m_freeList)
    {
        m_freeList = node->next;
        delete node;
    }
}

AStarWalk* AStarWalk::m_This = nullptr;

AStarWalk* AStarWalk::Instance()
{
    if (!m_This)
        m_This = new AStarWalk();
    return m_This;
}

void AStarWalk::Release()
{
    // The destructor sets m_This to null, so a second Release does nothing and Instance can make a
    // new finder.
    delete m_This;
}

AStarWalk::~AStarWalk()
{
    for (Node* list : {m_open, m_closed})
    {
        while (list)
        {
            Node* next = list->next;
            delete list;
            list = next;
        }
    }
    NodePool::freeAll();
    m_map = nullptr;
    m_This = nullptr;
}

void AStarWalk::randomize()
{
    // The seed is in whole seconds, so two seedings within the same second start the same
    // sequence.
    srand48(static_cast<long>(engine::Clock::wallSeconds()));
}

int AStarWalk::randGet(int count)
{
    return static_cast<int>(lrand48() % std::max(count, 1));
}

bool AStarWalk::isBlocked(short x, short y) const
{
    // Cell values form three bands: open up to kLastOpen, wall up to kLastWall, blocked above. For
    // a cell inside the grid the map must be set, as _cell reads it directly.
    return !walk::inGrid(x, y) || _cell(x, y) > walk::kLastWall;
}

bool AStarWalk::isWall(short x, short y) const
{
    return walk::inGrid(x, y) && _cell(x, y) > walk::kLastOpen && _cell(x, y) <= walk::kLastWall;
}

Node* AStarWalk::getFromList(short x, short y, int which) const
{
    if (!walk::inGrid(x, y) || (which != Open && which != Closed))
        return nullptr;
    const int cell = walk::cellOf(x, y);
    return m_cellStatus[cell] == which ? m_cellNodes[cell] : nullptr;
}

void AStarWalk::clearStatus()
{
    // Nodes go back to the pool for the next search. Each is unhooked first, because freeNode
    // reuses its next link.
    for (Node** list : {&m_open, &m_closed})
    {
        while (Node* node = *list)
        {
            *list = node->next;
            NodePool::freeNode(node);
        }
    }
    m_cellNodes.fill(nullptr);
    m_cellStatus.fill(Unlisted);
}

void AStarWalk::addToOpenList(Node* node)
{
    const int cell = walk::cellOf(node->x, node->y);
    if (m_cellStatus[cell] == Open)
        return;
    // In front of the first node that is not cheaper: of equal f, the newest comes first.
    Node* before = nullptr;
    Node* after = m_open;
    while (after && after->f < node->f)
    {
        before = after;
        after = after->next;
    }
    node->prev = before;
    node->next = after;
    (before ? before->next : m_open) = node;
    if (after)
        after->prev = node;
    m_cellNodes[cell] = node;
    m_cellStatus[cell] = Open;
}

void AStarWalk::removeFromOpenList(Node* node)
{
    (node->prev ? node->prev->next : m_open) = node->next;
    if (node->next)
        node->next->prev = node->prev;
    node->prev = node->next = nullptr;
    const int cell = walk::cellOf(node->x, node->y);
    m_cellNodes[cell] = nullptr;
    // Without this, addToOpenList would take the node for one still listed and refuse to insert it
    // again.
    m_cellStatus[cell] = Unlisted;
}

Node* AStarWalk::getBestOpenNode()
{
    // The list is kept in ascending order of f, so its head is the cheapest node.
    Node* best = m_open;
    if (best)
        removeFromOpenList(best);
    return best;
}

void AStarWalk::addToCloseList(Node* node)
{
    if (!node)
        return;
    const int cell = walk::cellOf(node->x, node->y);
    if (m_cellStatus[cell] == Closed)
        return;
    m_cellNodes[cell] = node;
    m_cellStatus[cell] = Closed;
    // One link is enough here, since nodes are not taken out of the closed list singly.
    node->next = m_closed;
    m_closed = node;
}

void AStarWalk::setGn(Node* node) const
{
    // The parent must be set beforehand. The start node has none and does not pass through here.
    const Node* parent = node->parent;
    const bool diagonal = parent->x != node->x && parent->y != node->y;
    // The cell being entered sets the price, so leaving a wall for open ground costs the plain 10
    // or 14.
    const bool wall = isWall(node->x, node->y);
    node->g = parent->g +
              (wall ? (diagonal ? kWallDiagonalCost : kWallStraightCost) : (diagonal ? kDiagonalCost : kStraightCost));
}

// Manhattan distance, although diagonal steps exist: the routes depend on it.
void AStarWalk::setHn(Node* node) const
{
    // An offset of (3, 3) is estimated at 60 although three open diagonals cost 42, so a route
    // need not be the cheapest one.
    node->h = 10 * (std::abs(node->x - m_end.x) + std::abs(node->y - m_end.y));
}

void AStarWalk::setFn(Node* node) const
{
    node->f = node->g + static_cast<std::uint32_t>(node->h);
}

// Takes the node over: it is either listed, or its values go to the cell's present node where
// cheaper and it returns to the pool. The caller must not use it afterwards.
void AStarWalk::validAddToOpenList(Node* node)
{
    setGn(node);
    setHn(node);
    setFn(node);
    if (Node* closed = getFromList(node->x, node->y, Closed))
    {
        // A cheaper way into a closed cell is noted, but the cell is not expanded again.
        if (node->g < closed->g)
        {
            closed->g = node->g;
            closed->f = node->f;
            closed->h = node->h;
            closed->parent = node->parent;
        }
        NodePool::freeNode(node);
    }
    else if (Node* open = getFromList(node->x, node->y, Open))
    {
        if (node->g < open->g)
        {
            open->f = node->f;
            open->g = node->g;
            open->h = node->h;
            open->parent = node->parent;
            // The list is sorted by f, so a node whose f has dropped must be inserted anew to find
            // its place.
            removeFromOpenList(open);
            addToOpenList(open);
        }
        NodePool::freeNode(node);
    }
    else
    {
        addToOpenList(node);
    }
}

bool AStarWalk::isSearchFinished(Node* node)
{
    // A null node means that the open list ran out, which ends the search with m_found still
    // false.
    if (!node)
        return true;
    const int dx = node->x - m_end.x;
    const int dy = node->y - m_end.y;
    if (m_maxRange != 0)
    {
        // The Euclidean distance is cut to a whole number: offset (3, 3) gives 4.24 and counts as
        // 4, where AStarPlus measures 3.
        const auto distance = static_cast<int>(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
        if (distance >= m_minRange && distance <= m_maxRange && _cell(node->x, node->y) <= walk::kLastOpen)
        {
            addToCloseList(node);
            // getPath starts from m_end, so it has to name the cell that was reached.
            m_end = {node->x, node->y};
            m_found = true;
            return true;
        }
    }
    else if (dx == 0 && dy == 0)
    {
        addToCloseList(node);
        m_found = true;
        return true;
    }
    const int manhattan = std::abs(dx) + std::abs(dy);
    if (manhattan < m_closestDistance)
    {
        m_closestDistance = static_cast<std::uint16_t>(manhattan);
        m_closest = {node->x, node->y};
    }
    return false;
}

void AStarWalk::startSearch(const walk::walkParam& param, unsigned char allowBlockedEnd)
{
    m_path.clear();
    m_searched = false;
    m_end = {param.endX, param.endY};
    if (!m_map)
        return;
    if (!walk::inGrid(param.startX, param.startY) || !walk::inGrid(param.endX, param.endY))
        return;
    m_start = {param.startX, param.startY};
    m_minRange = param.minRange;
    m_maxRange = param.maxRange;
    m_closestDistance = kFarAway;
    m_closest = kNoCell;
    m_found = false;
    clearStatus();
    if (!allowBlockedEnd && isBlocked(m_end.x, m_end.y))
        return;
    m_searched = true;

    Node* current = NodePool::allocNode();
    current->x = m_start.x;
    current->y = m_start.y;
    while (!isSearchFinished(current))
    {
        for (const walk::Step& step : walk::kSteps)
        {
            const auto x = static_cast<std::int16_t>(current->x + step.dx);
            const auto y = static_cast<std::int16_t>(current->y + step.dy);
            if (isBlocked(x, y))
                continue;
            Node* neighbour = NodePool::allocNode();
            neighbour->x = x;
            neighbour->y = y;
            neighbour->parent = current;
            validAddToOpenList(neighbour);
        }
        // Since leaving the open list the current node has been in no list. Closing it keeps it
        // for its children's parent links and for clearStatus to free.
        addToCloseList(current);
        current = getBestOpenNode();
    }
    // For (-1, -1) getFromList returns null, so getPath finds no cells and the route stays empty.
    if (!m_found)
        m_end = param.nearest == 1 && m_closest != kNoCell ? m_closest : kNoCell;
}

void AStarWalk::getPath()
{
    m_firstWall = kNoCell;
    if (!m_searched)
        return;
    std::deque<point> cells;
    for (const Node* node = getFromList(m_end.x, m_end.y, Closed); node; node = node->parent)
        cells.push_front({node->x, node->y});

    bool inWall = false;
    // cells[0] is the start, which is not part of the route.
    for (size_t i = 1; i < cells.size(); ++i)
    {
        const point cell = cells[i];
        if (isWall(cell.x, cell.y))
        {
            if (m_firstWall == kNoCell)
                m_firstWall = cell;
            inWall = true;
        }
        else if (inWall)
        {
            // From (3, 7) through open (4, 7), walls (5, 7) and (6, 7) to open (7, 7), the path is
            // (4, 7), (-7, -7) and the first wall is (5, 7).
            m_path.push_back({static_cast<std::int16_t>(-cell.x), static_cast<std::int16_t>(-cell.y)});
            inWall = false;
        }
        else
        {
            m_path.push_back(cell);
        }
    }
    // The start is already absent here, so the first cell of the route stays a point even in a
    // straight run.
    floyd(m_path);
}

void AStarWalk::getPathList(std::list<point>& list)
{
    const std::vector<point>& path = getPathList();
    list.insert(list.end(), path.begin(), path.end());
}

const std::vector<point>& AStarWalk::getPathList()
{
    // Building also sets m_firstWall, so getFirstWall answers for the latest search only after the
    // route has been asked for. An empty route is built again on each call, with the same result.
    if (m_path.empty())
        getPath();
    return m_path;
}

point AStarWalk::floydVector(const point& a, const point& b)
{
    return {static_cast<std::int16_t>(a.x - b.x), static_cast<std::int16_t>(a.y - b.y)};
}

void AStarWalk::floyd(std::vector<point>& path)
{
    if (path.size() <= 2)
        return;
    // A point leaves when the step into it is the step out of it, both as the path stood before any left. Kept in
    // place in one pass: taking each out on its own moved all the points after it.
    std::size_t kept = 1;
    point previous = path[0];
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
    {
        const point current = path[i];
        // (0, 0), (1, 0), (2, 0), (2, 1) becomes (0, 0), (2, 0), (2, 1). kept does not exceed i,
        // so no point is overwritten before it is read.
        if (floydVector(path[i + 1], current) != floydVector(current, previous))
            path[kept++] = current;
        previous = current;
    }
    path[kept++] = path.back();
    path.resize(kept);
}
