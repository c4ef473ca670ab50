#include "core/NotBuilt.h"
#include "screens/chat/ChatUI.h"
#include "screens/hud/MainUI.h"

void ChatUI::refreshFriend()
{
    NOT_BUILT();
}

// With no panel to show, the chat ends at once, which gives the HUD its button back.
void ChatUI::showChat(bool)
{
    NOT_BUILT();
    MainUI::singleton()->closeChat();
}

void ChatUI::chatToUser(int64_t, const std::string&)
{
    NOT_BUILT();
}
