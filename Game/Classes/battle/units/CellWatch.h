// A listener's registration on the cells of its range, held by the unit that watches them and ended with it.
#pragma once

#include "core/CellPos.h"

#include <functional>
#include <vector>

class CMapManager;
class ICellListener;

class CellWatch
{
public:
    explicit CellWatch(ICellListener& listener) : m_listener(listener) {}
    CellWatch(const CellWatch&) = delete;
    CellWatch& operator=(const CellWatch&) = delete;
    ~CellWatch();

    // Watches the cells at most `radius` from `centre` along each axis that `inRange` accepts.
    // Those watched before stay so: a mirror copy that is called up again guards its old post too.
    void start(CMapManager* map, const CellPos& centre, int radius, const std::function<bool(const CellPos&)>& inRange);

    bool covers(const CellPos& cell) const;

private:
    ICellListener& m_listener;
    CMapManager* m_map = nullptr;
    std::vector<CellPos> m_cells;
};
