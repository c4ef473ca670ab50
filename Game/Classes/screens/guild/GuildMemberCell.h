// One member of a guild in a list: name, post, battle power, donation and last login. The rank screen, the own-guild
// screen and the guild list dialog show their members with it.
#pragma once

#include "ui/layout/WithLayout.h"

#include <functional>

struct MenuItemUserInfo;
struct ServerGuildMemberInfo;

class GuildMemberCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_member_cell.ccbi";

    // Autoreleased; null when the layout cannot be read. A null row shows nothing yet.
    static GuildMemberCell* createCell(int index, const ServerGuildMemberInfo* row);
    // Shows the member at that index of its list; a null row changes nothing.
    void setGuildMemberInfo(int index, const ServerGuildMemberInfo* row);

    // Taps on the row hand the member to the callback; a null owner keeps it but stops the taps from reaching it.
    void bindCellCallback(const void* owner, const std::function<void(const MenuItemUserInfo&)>& callback);

    // The index of the row last shown.
    int getIndex() const { return m_nIndex; }

private:
    int m_nIndex = 0;
};
