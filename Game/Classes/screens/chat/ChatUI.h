// The chat of the own city: a panel that slides in from the left, with a tab and a list each for the world, private,
// friend and guild channels. It is also the store of the chat, made in the first load step.
#pragma once

#include "ui/dialog/UIDialog.h"

#include <cstdint>
#include <string>

class ChatUI : public UIDialog<ChatUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_chat.ccbi";

    // Slides the panel in, opening the dialog, or out, after which the HUD closes it.
    void showChat(bool show);
    // Makes that player the private partner and shows the private tab; the chat must be shown.
    void chatToUser(int64_t userId, const std::string& name);
    // For the friend manager: the friend tab shows the friends anew, if it is the one shown.
    void refreshFriend();
};
