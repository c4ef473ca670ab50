// The tutorial steps of the world map and the home areas: an attack on the world map from the area's unlock to the
// return home, the occupation of a home area through its battle, and the first extortion of an elite copy. Two of
// them also guide the line-up screen hero by hero, through states named "AtSelectHero_" and the cell's index.
#pragma once

#include "screens/tutorial/TutFunc_DoUIEvent.h"
#include "session/SessionListeners.h"
#include "ui/frames/FrameManager.h"

class TutFunc_DoOrbitAttack : public TutFunc_DoUIEvent, public IFrameListener
{
public:
    // Which world-map menu is open for the step's target.
    enum MenuKind
    {
        kNoMenu = 0,
        kUnlockMenu = 1,
        kPveMenu = 2,
        kPvpMenu = 3,
    };

    void UnRegistAll() override;
    void run() override;
    void startup(TiXmlElement* step) override;
    // Back home after the venue was taken: the step ends on a later frame.
    void onGameStateChange() override;

private:
    void onMenu(MenuKind kind, int id, int target);

    // Kept from an earlier run: it is 0 in a fresh process, and the world map's events set it anew.
    int m_menuKind = kNoMenu;
    bool m_returned = false; // the venue is taken; only the return home is awaited
    int m_area = 0;
    int m_venue = 0;
    int m_teamId = 0; // of the world map's level battles
};

class TutFunc_DoAreaOccupy : public TutFunc_DoUIEvent, public IFrameListener, public IArenaListener
{
public:
    void UnRegistAll() override;
    void run() override;
    void startup(TiXmlElement* step) override;
    void onGameStateChange() override { run(); }
    void onArena(eARENA_EVENT event) override;

private:
    // Every state entry goes through here, so that a delayed entry can tell whether it is still due.
    void enter(const std::string& name);

    int m_areaId = 0;
    int m_teamId = 0; // of the area-unlock battles
    bool m_hasBattleState = false;
    unsigned m_entries = 0; // state entries and starts so far
};

class TutFunc_DoExtort : public TutFunc_DoUIEvent
{
public:
    void UnRegistAll() override;
    void run() override;
    void startup(TiXmlElement* step) override;

private:
    // Some elite copy has used up its attempts.
    static bool isDone();
};
