/*
 * Fills and answers one row of the join requests. The row keeps its own copy of the applicant, and
 * the accept, reject and row taps read that copy at the moment of the tap, so a row reused for
 * another request acts for the applicant it shows now.
 */
#include "screens/guild/GuildCheckCell.h"

#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/guild/GuildRecords.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/text/CUILabelTTF.h"
#include "ui/widgets/CUIButton.h"

namespace
{
constexpr int kAccept = 1;
constexpr int kReject = 0;

void answer(int64_t applicant, int decision)
{
    const int64_t self = GetMainPlayer()->GetUserId();
    // The answer goes out before the new list is asked for; in the other order the list could
    // still contain the request just answered.
    MessageWriter(MsgId::AnswerJoinRequest, 32).i64(8, self).i64(16, applicant).i32(24, decision).send();
    // The list comes again without the request.
    MessageWriter(MsgId::GetJoinRequests, 24).i64(8, self).i32(16, 0).send();
}
} // namespace

GuildCheckCell* GuildCheckCell::createCell()
{
    auto* cell = engine::make<GuildCheckCell>();
    if (!cell->loadLayoutAtCorner(SC_CCB_FILE_PATH))
        return nullptr;
    cell->setTouchEnabled(true);
    return cell;
}

void GuildCheckCell::bindController(UIMembers& members)
{
    members.onTap("m_pBtnAccept", [this] { answer(m_applicant.userId, kAccept); });
    members.onTap("m_pBtnReject", [this] { answer(m_applicant.userId, kReject); });
    m_pTextFightValue = members.find<CUILabelBMFont>("m_pTextFightValue");
    m_pTextPlayerName = members.find<CUILabelTTF>("m_pTextPlayerName");
    m_pImgBg_01 = members.find("m_pImgBg_01");
    m_pImgBg_02 = members.find("m_pImgBg_02");
    // The label texts are kept as templates before setAuthUserInfo overwrites them.
    m_strFightValueTID = Widget(m_pTextFightValue).text();
    m_strPlayerNameTID = Widget(m_pTextPlayerName).text();
    members.localise({"m_pTextAccept", "m_pTextReject"});
    if (auto* root = members.find<CUIButton>("m_pBtnRoot"))
    {
        root->setZoomOnTouchDown(false);
        members.onTap(root, [this] { _onRowTapped(); });
    }
}

void GuildCheckCell::setAuthUserInfo(int index, const AuthUserInfo* info)
{
    // The two backgrounds alternate: rows 0 and 2 show m_pImgBg_02, row 1 shows m_pImgBg_01.
    Widget(m_pImgBg_01).setVisible(index % 2 != 0);
    Widget(m_pImgBg_02).setVisible(index % 2 == 0);
    if (info)
        m_applicant = *info;
    Widget(m_pTextFightValue).setText(formatted(m_strFightValueTID, m_applicant.battlePower));
    if (m_pTextPlayerName)
        Widget(m_pTextPlayerName).setText(plainText(textOf(m_strPlayerNameTID).format(SSString(m_applicant.name))));
}

void GuildCheckCell::bindCellCallback(const void* owner, const std::function<void(const MenuItemUserInfo&)>& callback)
{
    m_owner = owner;
    if (owner)
        m_onTapped = callback;
}

void GuildCheckCell::_onRowTapped() const
{
    // Both are needed: the owner switches the taps on, and calling an empty std::function would
    // throw.
    if (!m_owner || !m_onTapped)
        return;
    // The row's middle is passed in world coordinates, so the receiver can place a menu there
    // without knowing the row's parent.
    const engine::Size size = getContentSize();
    m_onTapped({.kind = MenuItemUserInfo::Kind::Applicant,
                .name = m_applicant.name,
                .userId = m_applicant.userId,
                .job = 0,
                .guildId = 0,
                .worldCentre = convertToWorldSpace({size.width / 2, size.height / 2})});
}
