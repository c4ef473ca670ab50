// The common base of the tutorial steps that follow the dialogs. The children of the step's element form a small
// state machine: each child's tag is a state, and entering a state runs the step functions written under that tag,
// one per advance of the tutorial. A subclass decides in run(), at every dialog shown or closed and on its own events,
// which state the step is in; the step ends once the subclass has set ended and the children of the current state
// (as a rule "End") are used up.
#pragma once

#include "core/GameReloadManager.h"
#include "screens/tutorial/ITutorialFunction.h"
#include "ui/dialog/IUIEventListener.h"

#include <string>

class TutFunc_DoUIEvent : public ITutorialFunction, public IGameReloaded, public IUIEventListener
{
public:
    // Resets the state and calls startup.
    void execute(TiXmlElement* step) override;
    // Runs the next child of the current state; at the end of an ended step releases the registrations and returns
    // false.
    bool next() override;
    // Call run(), unless the step has ended outside the state "End".
    void onUIShowed(const std::string& name) override;
    void onUIClosed(const std::string& name) override;
    // Releases the registrations; the state stays until the next execute.
    void OnGameReloaded() override;

    // Posts, at priority 1, the removal of every registration of the step, so that it never happens inside the walk
    // of a register.
    virtual void UnRegistAll() = 0;
    // Decides the state from the open dialogs and the game data, and enters it with go() when it differs.
    virtual void run() = 0;
    // Reads the step's attributes, registers its listeners and makes the first decision.
    virtual void startup(TiXmlElement* step) = 0;

    const std::string& state() const { return m_state; }
    bool ended() const { return m_ended; }

protected:
    // Enters the state: its first child runs at once (through next()).
    void go(const std::string& name);
    // The end of a startup: a task that is done already ends the step without entering a state, and the tutorial
    // moves on; otherwise run() makes the first decision.
    void beginUnlessDone(bool done);

    bool m_ended = false;
    std::string m_state;
    TiXmlElement* m_step = nullptr;   // of the manager's script
    TiXmlElement* m_cursor = nullptr; // the next child of the current state to run
};
