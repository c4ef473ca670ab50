// The tutorial steps of a hero's first growth and the first strategy upgrade. Each follows the hero list, a hero's
// detail and its own growth dialog, and ends once a test on the player's data holds; one started when that already
// holds ends without entering a state.
#pragma once

#include "screens/tutorial/TutFunc_DoUIEvent.h"

// Upgrade a hero's active soldier once.
class TutFunc_DoUpgradeSoldier : public TutFunc_DoUIEvent
{
public:
    void UnRegistAll() override;
    void run() override;
    void startup(TiXmlElement* step) override;
};

// Raise a hero's skill by feeding items.
class TutFunc_DoUpgradeSkill : public TutFunc_DoUIEvent
{
public:
    void UnRegistAll() override;
    void run() override;
    void startup(TiXmlElement* step) override;
};

// Promote a hero to its second star.
class TutFunc_DoHeroLVBreak : public TutFunc_DoUIEvent
{
public:
    void UnRegistAll() override;
    void startup(TiXmlElement* step) override;
    void run() override;
};

// Change a hero's perks skill, through the detail's perks tab.
class TutFunc_DoUpdateTalent : public TutFunc_DoUIEvent
{
public:
    void UnRegistAll() override;
    void startup(TiXmlElement* step) override;
    void run() override;
};

// Start the first upgrade of a strategy skill in the strategic house.
class TutFunc_DoUpgradeStrategy : public TutFunc_DoUIEvent
{
public:
    void UnRegistAll() override;
    void run() override;
    void startup(TiXmlElement* step) override;
    bool checkDone() const;
};
