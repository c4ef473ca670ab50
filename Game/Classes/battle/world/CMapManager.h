// The battle grid: who stands where, what each cell costs to cross, and where the attacker may deploy.
// There is one for the whole process; each session resets it before it builds a battle.
#pragma once

#include "battle/BattleTypes.h"
#include "core/ChaSingleton.h"

#include <cstdint>
#include <memory>
#include <vector>

class CCell;
class CRouteCalc;
class ICellListener;
struct RouteResult;

enum class eSPECIAL_FLAG : std::int16_t
{
    None = 0,
    NearBuilding = 1,
};

class CMapManager : public ChaSingleton<CMapManager>
{
public:
    // Route weights. Those between free and the maximum are walls.
    static constexpr int kBlockedWeight = -1;
    static constexpr int kFreeWeight = 0;
    static constexpr int kMaxWeight = 127;

    CMapManager();
    ~CMapManager();

    // Empties the cells and clears their weights and flags. The deploy rectangle stays.
    void reset();

    static constexpr bool checkCellValid(const CellPos& cell)
    {
        return cell.x >= 0 && cell.x < kGridSize && cell.y >= 0 && cell.y < kGridSize;
    }

    CCell* getCell(const CellPos& cell);
    bool joinCell(CToy* toy, const CellPos& cell);
    bool leaveCell(CToy* toy, const CellPos& cell);
    const ToyList& getInside(const CellPos& cell) const;

    bool regCell(const CellPos& cell, ICellListener* listener);
    bool unregCell(const CellPos& cell, ICellListener* listener);
    bool isregCell(const CellPos& cell, ICellListener* listener) const;

    void setMask(const CellPos& cell, int weight);
    int getWeights(const CellPos& cell) const;

    // Whether the cell is on the grid and blocked.
    bool checkCollision(const CellPos& cell) const;

    // Whether the cell is on the grid, not blocked and free of walls.
    bool isFreeCell(const CellPos& cell) const;

    // Appends the free ones of the `count` cells that begin at `first` and lie `step` apart.
    void appendFreeCells(const CellPos& first, const CellPos& step, int count, std::vector<CellPos>& out) const;

    void setSpecialFlag(const CellPos& cell, eSPECIAL_FLAG flag);
    eSPECIAL_FLAG getSpecialFlag(int x, int y) const;

    // The rectangle inside which the attacker deploys.
    void setPushArena(const Rangle& arena) { m_pushArena = arena; }
    const Rangle& getPushArena() const { return m_pushArena; }

    // Despite its name, FALSE means that the cell takes a deployment.
    bool isPosteEnable(int x, int y) const;
    bool isDrawAreaBlockInfo(int x, int y) const;

    // Moves (x, y) by up to two cells to one that takes a deployment; false when there is none.
    bool autoPosteCell(int& x, int& y) const;

    // Moves a blocked cell to a free one nearby.
    void getLayPos(CellPos& cell) const;

    CRouteCalc* getRouteCalc() const { return m_routeCalc.get(); }

    // The buffer that all route searches of the battle write to.
    RouteResult* getRouteResult() const { return m_routeResult.get(); }

private:
    std::vector<CCell> m_cells;
    std::vector<eSPECIAL_FLAG> m_specialFlags;
    std::unique_ptr<CRouteCalc> m_routeCalc;
    std::unique_ptr<RouteResult> m_routeResult;
    Rangle m_pushArena;
};
