// The start conditions of the tutorials. Each reads its parameters from the tutorial element; one that fails arms a
// trigger that posts CTutorialManager::CheckAndLaunch when the awaited change happens, and one that passes removes
// its trigger. The triggers are keyed by the instance, so one condition holds at most one of each kind, whatever
// number of tutorials name it.
#pragma once

#include "screens/tutorial/ITutorialCondition.h"
#include "ui/dialog/IUIEventListener.h"
#include "ui/frames/FrameManager.h"

class TutCond_True : public ITutorialCondition
{
public:
    bool check(TiXmlElement* tutorial) override;
};

// "tutorial_id" is done.
class TutCond_TutorialDone : public ITutorialCondition
{
public:
    bool check(TiXmlElement* tutorial) override;
};

// An owned hero has reached "lv".
class TutCond_HeroLevel : public ITutorialCondition
{
public:
    bool check(TiXmlElement* tutorial) override;
};

// The own city has a building of type "bid".
class TutCond_HasBuild : public ITutorialCondition
{
public:
    bool check(TiXmlElement* tutorial) override;
};

// The home areas are unlocked up to "area_id".
class TutCond_OpenArea : public ITutorialCondition
{
public:
    bool check(TiXmlElement* tutorial) override;
};

// The active soldier of an owned hero has reached "lv".
class TutCond_SoldierLevel : public ITutorialCondition
{
public:
    bool check(TiXmlElement* tutorial) override;
};

// There is an elite copy to extort.
class TutCond_Sharkable : public ITutorialCondition
{
public:
    bool check(TiXmlElement* tutorial) override;
};

// A lost battle has been followed by the return to the own city. The first check that sees it consumes it.
class TutCond_Defeat : public IUIEventListener, public IFrameListener, public ITutorialCondition
{
public:
    void onUIShowed(const std::string& name) override;
    void onGameStateChange() override;
    bool check(TiXmlElement* tutorial) override;

    bool isDefeated() const { return m_defeated; }

private:
    bool m_defeated = false;
};
