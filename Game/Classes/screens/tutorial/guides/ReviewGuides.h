// The tutorial steps that show where to look after the first fights: an achievement reaching a level, the mail box and
// the replay it leads to, a replay that comes with the game, and after a lost battle the hero list and a hero's detail.
#pragma once

#include "screens/tutorial/TutFunc_DoUIEvent.h"
#include "ui/frames/FrameManager.h"

class TutFunc_DoViewAchieve : public TutFunc_DoUIEvent
{
public:
    void UnRegistAll() override;
    void run() override;
    void startup(TiXmlElement* step) override;

private:
    bool isDone() const;

    int m_questId = 0;
    int m_questLevel = 0; // the achievement's level at which the step is done
};

class TutFunc_DoReplayRaid : public TutFunc_DoUIEvent, public IFrameListener
{
public:
    void UnRegistAll() override;
    void run() override;
    void startup(TiXmlElement* step) override;
    // Once the mail box was open, any switch of the game state ends the step.
    void onGameStateChange() override;

private:
    bool m_mailSeen = false;
};

class TutFunc_ViewReplay : public TutFunc_DoUIEvent, public IFrameListener
{
public:
    void UnRegistAll() override;
    // Follows the game state only.
    void run() override {}
    void startup(TiXmlElement* step) override;
    // The replay has been watched once the game comes back to the own city from it.
    void onGameStateChange() override;

private:
    bool m_replaySeen = false;
};

class TutFunc_DoDefeatGuide : public TutFunc_DoUIEvent
{
public:
    void UnRegistAll() override;
    void run() override;
    void startup(TiXmlElement* step) override;
};
