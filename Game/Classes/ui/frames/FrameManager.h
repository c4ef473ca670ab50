// The screens' side of a game-state switch: it opens and closes the login screen and the city HUD, changes the music
// and then tells its listeners.
#pragma once

#include "core/ChaSingleton.h"
#include "core/VectorRegister.h"
#include "core/app/GameState.h"

class BaseFrame;
class D_Frame;
class FormBase;

class IFrameListener
{
public:
    // Unregisters.
    virtual ~IFrameListener();

    virtual void onGameStateChange() = 0;
};

class FrameManager : public VectorRegister<IFrameListener>, public ChaSingleton<FrameManager>
{
public:
    void SetGameState(E_Game_State state);
    void onGameStateChange() const { notifyListeners(&IFrameListener::onGameStateChange); }

    // One step of loading a frame, from step 0. True at the last.
    bool LoadGameUI(int& step) const;

    // The older frames get no layout, so the manager keeps no list of shown frames either.
    D_Frame* CreateFrame(const char* /*layoutFile*/) const { return nullptr; }
    void AppendShowFrame(BaseFrame* /*frame*/) const {}
    void CloseFrame(FormBase* /*frame*/) const {}
    // Called once the texts of a new language are read: no older frame has a layout whose texts it would refresh.
    void LangChange() const {}
};
