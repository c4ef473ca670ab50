/*
 * Builds one list row for a guild member and turns a tap on it into a description of that member.
 * Binding stores the text that each label has in the layout, and setGuildMemberInfo uses it as a
 * format, so one row can be filled again for other members. The same call keeps a copy of the
 * record, from which _onTouched builds what it hands to the bound callback.
 */
#include "screens/guild/GuildMemberCell.h"

#include "data/social/CorpsConfig.h"
#include "player/Player.h"
#include "player/guild/GuildDataManager.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/text/CUILabelTTF.h"
#include "ui/widgets/CUIButton.h"

GuildMemberCell* GuildMemberCell::createCell(int index, const ServerGuildMemberInfo* row)
{
    auto* cell = engine::make<GuildMemberCell>();
    if (!cell->loadLayoutAtCorner(SC_CCB_FILE_PATH))
        return nullptr;
    cell->setTouchEnabled(true);
    cell->setGuildMemberInfo(index, row);
    return cell;
}

void GuildMemberCell::bindController(UIMembers& members)
{
    m_pTextPlayerName = members.find<CUILabelTTF>("m_pTextPlayerName");
    // Taken before setGuildMemberInfo writes over the label; from then on the label holds a
    // finished text and no longer the key.
    m_strPlayerNameTID = Widget(m_pTextPlayerName).text();
    m_pTextDonateValue = members.find<CUILabelBMFont>("m_pTextDonateValue");
    m_strDonateValueTID = Widget(m_pTextDonateValue).text();
    m_pTextFightValue = members.find<CUILabelBMFont>("m_pTextFightValue");
    m_strFightValueTID = Widget(m_pTextFightValue).text();
    m_pTextLastLoginTIme = members.find<CUILabelBMFont>("m_pTextLastLoginTIme");
    m_strLastLoginTimeTID = Widget(m_pTextLastLoginTIme).text();
    m_pTextPost = members.find<CUILabelBMFont>("m_pTextPost");
    m_strPostTID = Widget(m_pTextPost).text();
    if (auto* root = members.find<CUIButton>("m_pBtnRoot"))
        root->setZoomOnTouchDown(false);
    members.onTap("m_pBtnRoot", [this] { _onTouched(); });
}

void GuildMemberCell::setGuildMemberInfo(int index, const ServerGuildMemberInfo* row)
{
    if (!row)
        return;
    m_nIndex = index;
    // Copied because a tap comes later, when the caller's record may have changed.
    m_memberInfo = *row;

    const bool isOwn = row->userId == GetMainPlayer()->GetUserId();
    // Exactly one background shows, and the first row outranks the player's own. Index 0 always
    // gets First; the player at index 3 gets Self; others get 01 at index 3 and 02 at index 4.
    member("m_pImgBgFirst").setVisible(index == 0);
    member("m_pImgBgSelf").setVisible(index != 0 && isOwn);
    member("m_pImgBg_01").setVisible(index != 0 && !isOwn && index % 2 != 0);
    member("m_pImgBg_02").setVisible(index != 0 && !isOwn && index % 2 == 0);

    if (m_pTextPlayerName)
        Widget(m_pTextPlayerName).setPlainText(textOf(m_strPlayerNameTID).format(SSString(row->name)).view());
    Widget(m_pTextDonateValue).setText(formatted(m_strDonateValueTID, row->donation));
    Widget(m_pTextFightValue).setText(formatted(m_strFightValueTID, row->battlePower));
    Widget(m_pTextLastLoginTIme)
        .setText(formatted(m_strLastLoginTimeTID, row->timeOffline))
        .setVisible(row->timeOffline > 0);

    // Mended: blanked for a post that the table lacks, where a reused row would go on showing another member's post.
    const CorpMemberInfo* post = CorpsConfig::singleton()->getCorpMemberInfoByID(row->job);
    Widget(m_pTextPost)
        .setText(formatted(m_strPostTID, post ? textOf(post->nameId) : SSString()))
        .setVisible(post != nullptr);
}

void GuildMemberCell::bindCellCallback(const void* owner, const CellCallback& callback)
{
    // The owner serves only as a switch and is compared with null, never read through.
    m_pCallbackTarget = owner;
    if (owner)
        m_cellCallback = callback;
}

void GuildMemberCell::_onTouched() const
{
    if (!m_pCallbackTarget || !m_cellCallback)
        return;
    const engine::Size& size = getContentSize();
    // The guild is compared at the tap and not when the row was filled, so the kind follows the
    // player's present guild.
    const int ownGuildId = GuildDataManager::singleton()->getPlayerGuildInfo().guildId;
    const MenuItemUserInfo info{
        .kind = m_memberInfo.guildId == ownGuildId ? MenuItemUserInfo::Kind::OwnMember
                                                   : MenuItemUserInfo::Kind::OtherMember,
        .name = m_memberInfo.name,
        .userId = m_memberInfo.userId,
        .job = m_memberInfo.job,
        .guildId = m_memberInfo.guildId,
        .worldCentre = convertToWorldSpace({size.width / 2, size.height / 2}),
    };
    m_cellCallback(info);
}
