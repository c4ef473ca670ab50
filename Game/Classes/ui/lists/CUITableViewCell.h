// A row of a CUITableView. It passes touches on to its children, the first added first.
#pragma once

#include "ui/layout/WithLayout.h"
#include "ui/lists/ArrayForObjectSorting.h"
#include "ui/widgets/TouchRoute.h"

class CUITableViewCell : public engine::Node, public SortableObject, public engine::TouchDelegate
{
public:
    static constexpr unsigned kNoIndex = 0xFFFFFFFF;

    static CUITableViewCell* create() { return engine::make<CUITableViewCell>(); }

    // The row that the cell stands for. The table sets it after the data source has filled the cell.
    unsigned getIdx() const { return m_index; }
    void setIdx(unsigned index) { m_index = index; }
    unsigned getObjectID() const override { return m_index; }
    void setObjectID(unsigned id) override { m_index = id; }
    // Readies the cell for another row.
    void reset();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override { m_route.move(touch); }
    void onTouchEnded(engine::Touch* touch) override { m_route.end(touch); }
    void onTouchCancelled(engine::Touch*) override { m_route.cancel(); }

private:
    TouchRoute m_route{*this};
    unsigned m_index = kNoIndex;
};

// A row whose content is a layout.
using LayoutCell = WithLayout<CUITableViewCell>;
