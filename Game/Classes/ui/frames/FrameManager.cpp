/*
 * Carries out a change of game state on the screens. SetGameState drops the loaded audio, lets
 * switchScreens open and close what the new state needs, and notifies the listeners last, so they
 * find the screens already switched. Listeners leave the register in their own destructor.
 * LoadGameUI stands apart from this and works on a step counter that its caller keeps.
 */
#include "ui/frames/FrameManager.h"

#include "city/CSelfCityManager.h"
#include "core/audio/AudioManager.h"
#include "player/Player.h"
#include "screens/hud/MainUI.h"
#include "screens/login/LoginUI.h"
#include "ui/frames/CreateRoleFrame.h"
#include "ui/frames/ShadeFrame.h"
#include "ui/frames/battle/DefendsiveBattleWatchFrame.h"
#include "ui/frames/buildings/PropRoomFrame.h"
#include "ui/frames/hud/GameFrame.h"

namespace
{

constexpr std::uint16_t kCityMusic = 145;
constexpr std::uint16_t kBattleMusic = 147;

constexpr int kLoadStepThatHidesHud = 1;
constexpr int kLastLoadStep = 6;

void closeOlderCityFrames()
{
    for (BaseFrame* frame : std::initializer_list<BaseFrame*>{g_pGameFrame, g_pPropRoomFrame, g_pShadeFrame})
    {
        if (frame)
            frame->Close();
    }
}

void enterLoading()
{
    LoginUI* login = LoginUI::singleton();
    login->showUI(false);
    login->onEnterLoading();
    login->onSetLoadPercent(0);
}

void enterOwnCity()
{
    LoginUI::singleton()->closeUI(false);
    CreateRoleFrame::singleton()->Close();
    if (g_pDefendsiveBattleWatchFrame)
        g_pDefendsiveBattleWatchFrame->Close();
    MainUI::singleton()->showUI(true);
    AudioManager::singleton()->PlayBackground(kCityMusic, /*loop*/ true);
    GetMainPlayer()->GetCityManager()->focusTownHall();
}

void enterBattle()
{
    MainUI::singleton()->hideUI();
    AudioManager::singleton()->PlayBackground(kBattleMusic, /*loop*/ true);
}

void switchScreens(E_Game_State state)
{
    switch (state)
    {
    case E_Game_State::Login:
        LoginUI::singleton()->showUI(false);
        break;
    case E_Game_State::Loading:
        enterLoading();
        break;
    case E_Game_State::OwnCity:
        enterOwnCity();
        break;
    case E_Game_State::Visit:
    case E_Game_State::WorldMap:
        MainUI::singleton()->hideUI();
        break;
    case E_Game_State::Raid:
    case E_Game_State::RaidReplay:
    case E_Game_State::Pve:
    case E_Game_State::PveReplay:
        closeOlderCityFrames();
        enterBattle();
        break;
    // Unlike the raids, this leaves the older city frames as they are.
    case E_Game_State::Arena:
        enterBattle();
        break;
    case E_Game_State::WatchDefence:
        closeOlderCityFrames();
        if (g_pDefendsiveBattleWatchFrame)
            g_pDefendsiveBattleWatchFrame->Show();
        break;
    default:
        break;
    }
}

} // namespace

IFrameListener::~IFrameListener()
{
    // A listener may be destroyed while no manager exists; then there is no list to leave.
    if (FrameManager* manager = FrameManager::existing())
        manager->UnRegListener(this);
}

void FrameManager::SetGameState(E_Game_State state)
{
    // Must precede switchScreens, which may start the new state's music; the other way round, that
    // music would be unloaded.
    AudioManager::singleton()->unloadAllAudio();
    switchScreens(state);
    onGameStateChange();
}

// Advances the caller's counter by one a call until it is 6. Counting from 0, the seventh call
// finds 6 and returns true; a counter beyond 6 gives false.
bool FrameManager::LoadGameUI(int& step) const
{
    if (step >= kLastLoadStep)
        return step == kLastLoadStep;
    // Compares the value before the increment, so the HUD is hidden as step goes from 1 to 2.
    if (step++ == kLoadStepThatHidesHud)
        MainUI::singleton()->hideUI();
    return false;
}
