/*
 * Shows one guild's record in a list row and sends the requests that its two taps stand for.
 * createCell loads the layout, bindController keeps the label texts as templates, and setGuildInfo
 * fills them and copies the record. Both tap handlers take the guild id from that copy, so they
 * always act on the guild that the row last accepted.
 */
#include "screens/guild/PreviewGuildCell.h"

#include "data/social/CorpsConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "screens/guild/GuildCreateUI.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/text/CUILabelTTF.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUISprite.h"

namespace
{
constexpr int kMemberList = 0; // The kind of member list that 2203 asks for.
constexpr int kFirstPage = 0;
} // namespace

PreviewGuildCell* PreviewGuildCell::createCell(int row, const ServerCorpsInfo* info)
{
    auto* cell = engine::make<PreviewGuildCell>();
    if (!cell->loadLayoutAtCorner(SC_CCB_FILE_PATH))
        return nullptr;
    cell->setTouchEnabled(true);
    cell->setGuildInfo(info, row);
    return cell;
}

void PreviewGuildCell::bindController(UIMembers& members)
{
    members.onTap("m_pBtnJoimn", [this] { onJoinButtonClicked(); });
    members.onTap("m_pBtnCheck", [this] { onCheckButtonClicked(); });
    m_pImgBg_01 = members.find("m_pImgBg_01");
    m_pImgBg_02 = members.find("m_pImgBg_02");
    m_pImgGuildIcon = members.find<CUISprite>("m_pImgGuildIcon");
    m_pTextFightLimint = members.find<CUILabelBMFont>("m_pTextFightLimint");
    // The label's text is kept as a template, because the first fill replaces it and a reused row
    // is filled again.
    m_strFightLimitTID = Widget(m_pTextFightLimint).text();
    m_pTextMemberNum = members.find<CUILabelBMFont>("m_pTextMemberNum");
    m_strMemberNumTID = Widget(m_pTextMemberNum).text();
    m_pTextPlayerName = members.find<CUILabelTTF>("m_pTextPlayerName");
    m_strPlayerNameTID = Widget(m_pTextPlayerName).text();
    members.localise({"m_pTextBtnApply"});
    if (auto* check = members.find<CUIButton>("m_pBtnCheck"))
        check->setZoomOnTouchDown(false);
}

void PreviewGuildCell::setGuildInfo(const ServerCorpsInfo* info, int row)
{
    // Compared by id only: a newer record of the guild already shown, say with another member
    // count, is not taken over.
    if (!info || info->guildId == m_corpsInfo.guildId)
        return;
    // A copy, so the taps do not depend on the caller's record after this call.
    m_corpsInfo = *info;
    Widget(m_pImgBg_01).setVisible(row % 2 != 0);
    Widget(m_pImgBg_02).setVisible(row % 2 == 0);

    const CorpFlagInfo* flag = CorpsConfig::singleton()->getCorpFlagInfoByID(info->flagId);
    // Hidden without a flag record, which would otherwise leave the flag of the guild that the row showed before.
    Widget(m_pImgGuildIcon).setVisible(flag != nullptr);
    if (flag && m_pImgGuildIcon)
        CUISprite::initWithFile(m_pImgGuildIcon, flag->imageIcon);

    if (m_pTextPlayerName)
        Widget(m_pTextPlayerName).setText(plainText(textOf(m_strPlayerNameTID).format(SSString(info->name))));
    // Count first, then limit, in the order that the template's two places expect.
    Widget(m_pTextMemberNum).setText(formatted(m_strMemberNumTID, info->memberCount, info->memberMax));
    Widget(m_pTextFightLimint).setText(formatted(m_strFightLimitTID, info->secondFigure));
}

void PreviewGuildCell::onJoinButtonClicked()
{
    MessageWriter(MsgId::ApplyToGuild, 24).i64(8, GetMainPlayer()->GetUserId()).i32(16, m_corpsInfo.guildId).send();
}

void PreviewGuildCell::onCheckButtonClicked()
{
    // Two separate requests, one for the first page of members and one for the notice, carry the
    // same user and guild.
    const int64_t userId = GetMainPlayer()->GetUserId();
    MessageWriter(MsgId::GetGuildMembers, 32)
        .i64(8, userId)
        .i32(16, kFirstPage)
        .i32(20, m_corpsInfo.guildId)
        .i32(24, kMemberList)
        .send();
    MessageWriter(MsgId::GetGuildNotice, 24).i64(8, userId).i32(16, m_corpsInfo.guildId).send();
    // Tells the dialog which guild was picked, so it must be the id that both requests carry.
    GuildCreateUI::singleton()->onSetSelectPreviewConsortiaID(m_corpsInfo.guildId);
}
