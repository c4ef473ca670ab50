// The portraits in the lists of the two dialogs that station heroes.
#pragma once

#include "ui/lists/CUITableViewCell.h"

#include <functional>

class ClientHeroInfo;

// Gives a portrait the frame of the hero's type and the stars of its quality, if the player owns the hero.
void showHeroQuality(const ClientHeroInfo& hero, const Widget& frame, const Widget& stars);

// In the tower dialog.
class BatteryHeroCellUI : public LayoutCell
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/tower_talent_cell.ccbi";

    BatteryHeroCellUI() { loadLayout(SC_CCB_FILE_PATH); }
    // Autoreleased; null when the layout cannot be read.
    static BatteryHeroCellUI* createCell();

    // Its marks tell whether the hero stands in that tower, or elsewhere.
    void setHeroID(int heroId, int towerIndex);
    void onCellClicked() const;

private:
    void bindController(UIMembers& members) override;

    int m_heroId = 0;
};

// In the camp dialog, and wherever else a plain portrait is wanted.
class HeroDefanceSelectCell : public LayoutCell
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_defender_select_cell.ccbi";

    HeroDefanceSelectCell() { loadLayout(SC_CCB_FILE_PATH); }
    // Autoreleased; null when the layout cannot be read.
    static HeroDefanceSelectCell* createCell();

    void onSetCallback(const std::function<void(int heroId)>& onTap) { m_onTap = onTap; }
    // The marks are those of a hero in a tower, and of the one last tapped. An unknown hero changes nothing.
    void setHeroID(bool showMarks, int heroId, bool isInCamp);
    // The mark of a hero in a camp.
    void setSelected(bool selected) const { member("m_pImgdefenderplay").setVisible(selected); }

private:
    void bindController(UIMembers& members) override;

    std::function<void(int)> m_onTap;
    int m_heroId = 0;
};
