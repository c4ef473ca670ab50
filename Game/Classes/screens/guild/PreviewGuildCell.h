// One guild of the guild list dialog's two lists: its flag, name, members and the battle power it asks for. Its join
// button applies to the guild, and a tap on the row asks for the guild's members and notice, which the dialog shows.
#pragma once

#include "player/guild/GuildRecords.h"
#include "ui/layout/WithLayout.h"

#include <string>

class CUISprite;

class PreviewGuildCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_create_cell.ccbi";

    // Autoreleased; null when the layout cannot be read.
    static PreviewGuildCell* createCell(int row, const ServerCorpsInfo* info);
    // Shows the guild on that row of its list. A null guild, or the guild already shown, changes nothing.
    void setGuildInfo(const ServerCorpsInfo* info, int row);

    void onJoinButtonClicked();
    void onCheckButtonClicked();

    const ServerCorpsInfo& getGuildInfo() const { return m_corpsInfo; }

private:
    void bindController(UIMembers& members) override;

    ServerCorpsInfo m_corpsInfo;
    engine::WeakRef<engine::Node> m_pImgBg_01;
    engine::WeakRef<engine::Node> m_pImgBg_02;
    engine::WeakRef<CUISprite> m_pImgGuildIcon;
    engine::WeakRef<engine::Node> m_pTextFightLimint;
    engine::WeakRef<engine::Node> m_pTextMemberNum;
    engine::WeakRef<engine::Node> m_pTextPlayerName;
    std::string m_strFightLimitTID;
    std::string m_strMemberNumTID;
    std::string m_strPlayerNameTID;
};
