// The tutorial steps of the own city: buying and placing a building from the shop, stationing a hero in a defence
// slot of the hero camp, and the first free draw in the hero pub. Each follows the dialogs and the selected building.
#pragma once

#include "screens/tutorial/TutFunc_DoUIEvent.h"

class TutFunc_DoBuyBuild : public TutFunc_DoUIEvent
{
public:
    void UnRegistAll() override;
    void run() override;
    void startup(TiXmlElement* step) override;

private:
    int m_buildType = 0;
    int m_wantedCount = 0;
    int m_shopPage = 0; // in the shop's list of pages, from 0
    int m_x = 0;        // where the building is to stand, when both are given
    int m_y = 0;
};

class TutFunc_DoAttachHero : public TutFunc_DoUIEvent
{
public:
    void UnRegistAll() override;
    void run() override;
    void startup(TiXmlElement* step) override;

private:
    // The server has answered the stationing, whatever it said.
    void done();

    int m_slot = 0; // the defence slot of the hero-camp dialog to select, 0 to 4
    int m_row = 0;  // the hero of the dialog's list that the arrow points at
};

class TutFunc_DoRecruitHero : public TutFunc_DoUIEvent
{
public:
    void UnRegistAll() override;
    void run() override;
    void startup(TiXmlElement* step) override;

private:
    bool m_drawn = false; // a draw's result has been seen, or the free draw is used up
};
