// The tutorial's simple steps: the arrow that points at what to touch, the city camera, the music, a pause, the
// buildings' notices and the tutorial battle. Each advances the tutorial once its work is done; a fault in its
// attributes is logged and leaves the tutorial waiting on the step.
#pragma once

#include "core/DelayCaller.h"
#include "core/GameReloadManager.h"
#include "screens/tutorial/ITutorialFunction.h"
#include "session/SessionListeners.h"

// "ui" and "node" name the target, "index" one of several; "ccbi" (needed while there is no arrow) the arrow's layout,
// "dir" its rotation, "scale" its size. A target that cannot be found shows nothing and leaves the step waiting.
class TutFunc_ShowArrow : public ITutorialFunction
{
public:
    void execute(TiXmlElement* step) override;
};

class TutFunc_HideArrow : public ITutorialFunction
{
public:
    void execute(TiXmlElement* step) override;
};

// "x", "y": a map cell; "time": seconds of the move. Advances without waiting for the move.
class TutFunc_MoveMapCamera : public ITutorialFunction
{
public:
    void execute(TiXmlElement* step) override;
};

// "id": the music, or 0 for none. The end of the current load then starts no city music.
class TutFunc_BGM : public ITutorialFunction
{
public:
    void execute(TiXmlElement* step) override;
};

// "visible": 0 hides the notice bubbles of all buildings, anything else shows them.
class TutFunc_ShowBuildNotice : public ITutorialFunction
{
public:
    void execute(TiXmlElement* step) override;
};

// "time" in seconds. A reload cancels the wait for good.
class TutFunc_Delay : public ITutorialFunction, public IGameReloaded
{
public:
    void execute(TiXmlElement* step) override;
    void OnGameReloaded() override;

    bool isWaiting() const { return static_cast<bool>(m_pending); }

private:
    DelayCallerPtr m_pending;
};

// "id": the target of the tutorial battle. Advances once the battle is set up; a reload cancels the wait.
class TutFunc_EnterRaid : public ITutorialFunction, public IGameReloaded, public IBattleListener
{
public:
    void execute(TiXmlElement* step) override;
    void OnGameReloaded() override;
    void onBattle(eBATTLE_EVENT event, ToyParam* param) override;
};
