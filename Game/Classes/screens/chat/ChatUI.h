// The chat.
#pragma once

#include "ui/dialog/UIDialog.h"

class ChatUI : public UIDialog<ChatUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_chat.ccbi";

    // Slides the panel in or out.
    void showChat(bool show);
    void refreshFriend();
};
