#include "screens/guild/GuildMemberCell.h"

#include "data/social/CorpsConfig.h"
#include "player/Player.h"
#include "player/guild/GuildDataManager.h"
#include "ui/widgets/CUIButton.h"

GuildMemberCell* GuildMemberCell::createCell(int index, const ServerGuildMemberInfo* row)
{
    auto* cell = engine::make<GuildMemberCell>();
    if (!cell->loadLayout(SC_CCB_FILE_PATH))
        return nullptr;
    cell->setTouchEnabled(true);
    cell->setGuildMemberInfo(index, row);
    return cell;
}

void GuildMemberCell::bindController(UIMembers& members)
{
    if (auto* root = members.find<CUIButton>("m_pBtnRoot"))
        root->setZoomOnTouchDown(false);
    members.onTap("m_pBtnRoot", [this] { _onTouched(); });
}

void GuildMemberCell::setGuildMemberInfo(int index, const ServerGuildMemberInfo* row)
{
    if (!row)
        return;
    m_nIndex = index;
    m_memberInfo = *row;

    const bool isOwn = row->userId == GetMainPlayer()->GetUserId();
    member("m_pImgBgFirst").setVisible(index == 0);
    member("m_pImgBgSelf").setVisible(index != 0 && isOwn);
    member("m_pImgBg_01").setVisible(index != 0 && !isOwn && index % 2 != 0);
    member("m_pImgBg_02").setVisible(index != 0 && !isOwn && index % 2 == 0);

    const Widget name = member("m_pTextPlayerName");
    name.setPlainText(textOf(name.ownKey()).format(SSString(row->name)).view());
    member("m_pTextDonateValue").format(row->donation);
    member("m_pTextFightValue").format(row->battlePower);
    member("m_pTextLastLoginTIme").format(row->timeOffline).setVisible(row->timeOffline > 0);

    // Blanked for a post that the table lacks, where a reused row would go on showing the post of another member.
    const CorpMemberInfo* post = CorpsConfig::singleton()->getCorpMemberInfoByID(row->job);
    member("m_pTextPost").format(post ? textOf(post->nameId) : SSString()).setVisible(post != nullptr);
}

void GuildMemberCell::bindCellCallback(const void* owner, const CellCallback& callback)
{
    m_pCallbackTarget = owner;
    if (owner)
        m_cellCallback = callback;
}

void GuildMemberCell::_onTouched() const
{
    if (!m_pCallbackTarget || !m_cellCallback)
        return;
    const engine::Size& size = getContentSize();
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
