// One request to join the player's guild, in the own-guild screen's list: the applicant, and buttons to accept or
// reject him. A tap on the row hands the applicant to the screen's member menu.
#pragma once

#include "ui/layout/WithLayout.h"

#include <functional>

struct AuthUserInfo;
struct MenuItemUserInfo;

class GuildCheckCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_check_cell.ccbi";

    // Autoreleased; null when the layout cannot be read.
    static GuildCheckCell* createCell();
    // Shows the request at that index of its list; a null one changes nothing.
    void setAuthUserInfo(int index, const AuthUserInfo* info);
    // A null owner keeps the callback but stops the taps from reaching it.
    void bindCellCallback(const void* owner, const std::function<void(const MenuItemUserInfo&)>& callback);
};
