// One card of the hero handbook: the hero's name and picture on the front, its skill and its first values on the back.
// Its info button turns it over.
#pragma once

#include "ui/layout/WithLayout.h"

class HeroPictorialCellUI : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_pictorial_cell.ccbi";
    // Seconds for each half of a turn.
    static constexpr float kFlipSeconds = 0.3f;

    // Autoreleased, and added to the parent if one is given; null when the layout cannot be read.
    static HeroPictorialCellUI* createCell(engine::Node* parent);

    // Shows the front of the hero's card.
    void showCell(int heroId);
    void _flip();
    void _flipSide();

    int getHeroID() const { return m_nHeroID; }
    bool isFrontShown() const { return m_bFrontShown; }

private:
    void bindController(UIMembers& members) override;

    int m_nHeroID = 0;
    bool m_bFrontShown = true;
};
