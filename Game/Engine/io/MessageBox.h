// The system's own message box, for faults that the game's screens cannot report. It never waits for the player.
#pragma once

#include <functional>
#include <string>

namespace engine
{
// Logs the message and hands it to the host's presenter, if there is one.
void showMessageBox(const std::string& message, const std::string& title);

using MessageBoxPresenter = std::function<void(const std::string& message, const std::string& title)>;
void setMessageBoxPresenter(MessageBoxPresenter presenter);
} // namespace engine
