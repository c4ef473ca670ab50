// One request to join the player's guild, in the own-guild screen's list: the applicant, and buttons to accept or
// reject him. A tap on the row hands the applicant to the screen's member menu.
#pragma once

#include "player/guild/GuildRecords.h"
#include "ui/layout/WithLayout.h"

#include <functional>
#include <string>

class GuildCheckCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_check_cell.ccbi";

    // Autoreleased; null when the layout cannot be read.
    static GuildCheckCell* createCell();
    // Shows the request at that index of its list; a null one keeps the applicant shown, on the new row.
    void setAuthUserInfo(int index, const AuthUserInfo* info);
    // A null owner keeps the callback but stops the taps from reaching it.
    void bindCellCallback(const void* owner, const std::function<void(const MenuItemUserInfo&)>& callback);

    const AuthUserInfo& getAuthUserInfo() const { return m_applicant; }

private:
    void bindController(UIMembers& members) override;
    void _onRowTapped() const;

    engine::WeakRef<engine::Node> m_pImgBg_01;
    engine::WeakRef<engine::Node> m_pImgBg_02;
    engine::WeakRef<engine::Node> m_pTextFightValue;
    engine::WeakRef<engine::Node> m_pTextPlayerName;
    std::string m_strFightValueTID;
    std::string m_strPlayerNameTID;
    AuthUserInfo m_applicant;
    const void* m_owner = nullptr;
    std::function<void(const MenuItemUserInfo&)> m_onTapped;
};
