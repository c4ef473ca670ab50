#include "core/NotBuilt.h"
#include "screens/chat/ChatUI.h"

void ChatUI::refreshFriend()
{
    NOT_BUILT();
}
