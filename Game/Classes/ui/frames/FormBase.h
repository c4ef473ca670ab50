// The base of the older frames, which XML layouts describe. The frame manager builds no layout for them, so a frame
// has nothing to show: showing and closing change nothing on the screen, and a frame never counts as shown.
#pragma once

class FormBase
{
public:
    virtual ~FormBase() = default;

    virtual void Show();
    virtual void Close();
    // What a shown frame does every second. No frame is ever shown here.
    virtual void Update(float seconds);
    bool IsShow() const { return false; }
};

// Each is null unless such a frame has been made.
inline FormBase* g_pGameFrame = nullptr;
inline FormBase* g_pPropRoomFrame = nullptr;
inline FormBase* g_pShadeFrame = nullptr;
inline FormBase* g_pDefensiveBattleRewardFrame = nullptr;
inline FormBase* g_pDefendsiveBattleWatchFrame = nullptr;
