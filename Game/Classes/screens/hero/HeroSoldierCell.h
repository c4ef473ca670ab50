// One kind of soldier of one hero, in the hero's details: its icon, name, level and shards, and whether the hero leads
// it. Its buttons unlock or upgrade it, lead to where its shards come from, and make the hero lead it. It follows the
// hero data by itself for as long as it lives.
#pragma once

#include "ui/layout/WithLayout.h"

#include <string>

class ClientHeroInfo;
class SoldierInfo;

class HeroSoldierCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_info_cell.ccbi";
    static constexpr int kNoID = -1;

    HeroSoldierCell();
    ~HeroSoldierCell() override;
    // Autoreleased, and a child of the parent when one is given; null when the layout cannot be read.
    static HeroSoldierCell* createSoldierCell(int soldierId, int heroId, engine::Node* parent);

    // Keeps both ids. A hero that is unknown or not owned, or a soldier that it lacks, leaves the display as it was.
    void setSoldierID(int soldierId, int heroId);
    int getSoldierID() const { return m_soldierId; }
    int getHeroID() const { return m_heroId; }

    void onHeroDataChanged(const ClientHeroInfo* hero);
    void onSoldierDataChanged(int heroId, const SoldierInfo* soldier);

    void onSoldierUpgradBtnClicked();
    void onAddStoneButtonClicked();
    void onSoldierIconClicked();

private:
    void bindController(UIMembers& members) override;

    int m_soldierId = kNoID;
    int m_heroId = kNoID;
};
