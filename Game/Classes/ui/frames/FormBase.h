// The base of the older frames, which XML files describe.
#pragma once

class FormBase
{
public:
    virtual ~FormBase() = default;

    virtual void Show();
    virtual void Close();
    virtual void Update(float seconds);
    bool IsShow() const;
};

// Each is null unless such a frame has been made.
inline FormBase* g_pGameFrame = nullptr;
inline FormBase* g_pPropRoomFrame = nullptr;
inline FormBase* g_pShadeFrame = nullptr;
inline FormBase* g_pDefensiveBattleRewardFrame = nullptr;
inline FormBase* g_pDefendsiveBattleWatchFrame = nullptr;
