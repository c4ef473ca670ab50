// The tutorial step that leads a new player through the first battle: pick the strategy spell, cast it on a building,
// then pick heroes and tap the field until the lesson's heroes are out. It follows the battle HUD and the raid session
// rather than dialogs, but runs its children with the same state mechanism as the dialog steps: each child's tag is
// a state, and entering a state runs its children one per advance. Any change of the game state ends it.
#pragma once

#include "core/GameReloadManager.h"
#include "screens/tutorial/ITutorialFunction.h"
#include "session/SessionListeners.h"
#include "ui/frames/FrameManager.h"

#include <string>

class TutFunc_DoFirstRaid : public ITutorialFunction,
                            public IBattleListener,
                            public IFrameListener,
                            public IGameReloaded
{
public:
    void execute(TiXmlElement* step) override;
    bool next() override;
    void OnGameReloaded() override;
    void onGameStateChange() override;
    // A hero queued for release counts the lesson down.
    void onBattle(eBATTLE_EVENT event, ToyParam* param) override;
    // A cast spell is seen on the next frame.
    void onUpdateStrategy(eSTRATEGY_EVENT event, unsigned spellIndex) override;

    // Picks the state from the flags, the HUD's selected card and the heroes left.
    void run();

    const std::string& state() const { return m_state; }
    bool ended() const { return m_ended; }
    int heroesLeft() const { return m_herosLeft; }

private:
    void go(const char* name);
    void UnRegistAll();

    bool m_strategyCast = false;
    bool m_allReleased = false;
    bool m_ended = false;
    int m_strategyCell = 0; // the HUD's card that holds the lesson's spell
    int m_herosLeft = 0;
    std::string m_state;
    TiXmlElement* m_step = nullptr;
    TiXmlElement* m_cursor = nullptr;
};
