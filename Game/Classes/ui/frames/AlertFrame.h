// Raises the alerts of the session as one-button message boxes.
#pragma once

#include "core/ChaSingleton.h"

#include <vector>

class FormBase;

// Other values occur, and show nothing.
enum class E_AlertType : int
{
    None = 0,
    ConnectionLost = 1,
    // Confirm the older HUD's tip buttons: cancelling a build, and upgrading a row of walls.
    CancelBuild = 4,
    UpgradeWallRow = 5,
    NoServerList = 7,
    LoginRefused = 8,
    Banned = 11,
    IdleTooLong = 12,
    // Confirms binding or changing the account.
    AccountBind = 15,
    SwitchToGameCenter = 24 // Has no box on this platform.
};

class AlertFrame : public ChaSingleton<AlertFrame>
{
public:
    // Any button of the box reloads the game and connects again, except for a banned role.
    void Show(E_AlertType type);
    // Keeps the values and the frame to bring back for the frame's own buttons, which nothing reaches.
    void Show(E_AlertType type, const std::vector<int>& values, FormBase* owner);
    const std::vector<int>& GetValues() const { return m_values; }
    FormBase* GetOwner() const { return m_owner; }

    // The box is not the frame, which has no layout: so it never counts as shown, and keeps no type.
    bool IsShow() const { return false; }
    E_AlertType GetAlertType() const { return E_AlertType::None; }

private:
    std::vector<int> m_values;
    FormBase* m_owner = nullptr;
};
