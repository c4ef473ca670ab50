// One member of a guild in a list: name, post, battle power, donation and time away, over a background that marks the
// first row, the player's own and the others in turn. The rank screen, the own-guild screen and the guild list dialog
// show their members with it; the guild screens hand a tapped member to their member menu.
#pragma once

#include "Engine/base/WeakRef.h"
#include "player/guild/GuildRecords.h"
#include "ui/layout/WithLayout.h"

#include <functional>
#include <string>

class CUILabelBMFont;
class CUILabelTTF;

class GuildMemberCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_member_cell.ccbi";

    using CellCallback = std::function<void(const MenuItemUserInfo&)>;

    // Autoreleased; null when the layout cannot be read. A null row shows nothing yet.
    static GuildMemberCell* createCell(int index, const ServerGuildMemberInfo* row);
    // Shows the member at that index of its list; a null row changes nothing.
    void setGuildMemberInfo(int index, const ServerGuildMemberInfo* row);
    // Taps on the row hand the member to the callback; a null owner keeps it but stops the taps from reaching it.
    void bindCellCallback(const void* owner, const CellCallback& callback);

    // The index of the row last shown.
    int getIndex() const { return m_nIndex; }

private:
    void bindController(UIMembers& members) override;
    void _onTouched() const;

    int m_nIndex = 0;
    ServerGuildMemberInfo m_memberInfo;
    // The name is a TTF label and the figures bitmap-font ones; a label of the other kind is left as laid out. Each
    // key is the text that the layout gave its label.
    engine::WeakRef<CUILabelBMFont> m_pTextDonateValue;
    engine::WeakRef<CUILabelBMFont> m_pTextFightValue;
    engine::WeakRef<CUILabelBMFont> m_pTextLastLoginTIme;
    engine::WeakRef<CUILabelTTF> m_pTextPlayerName;
    engine::WeakRef<CUILabelBMFont> m_pTextPost;
    std::string m_strDonateValueTID;
    std::string m_strFightValueTID;
    std::string m_strLastLoginTimeTID;
    std::string m_strPlayerNameTID;
    std::string m_strPostTID;
    const void* m_pCallbackTarget = nullptr;
    CellCallback m_cellCallback;
};
