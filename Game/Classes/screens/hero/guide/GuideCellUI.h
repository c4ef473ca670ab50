// One source of shards in the shard guide: an elite copy of the world map, recruiting, the world map, or a token
// shop. Touching it goes there and closes the hero dialogs on the way.
#pragma once

#include "data/items/ItemNavigate.h"
#include "ui/layout/WithLayout.h"

class GuideCellUI : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_guide_cell.ccbi";

    enum Kind
    {
        eEliteCopy = 1,
        eRecruit = 2,
        eWorldMap = 3,
        eWorldTokenShop = 4,
        eArenaTokenShop = 5,
    };

    // Autoreleased; null when the layout cannot be read.
    static GuideCellUI* createGuideCell();

    void setGuideValue(GuideValue value);
    void onCellClicked() const;

private:
    void bindController(UIMembers& members) override;

    GuideValue m_value;
};
