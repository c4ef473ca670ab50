// The own-guild screen's actions on the guild itself: its settings and their editors, the invitation to the world
// chat, leaving, disbanding and impeaching an absent master. Each is a request; the server's replies and the guild's
// broadcasts reach the screen through GuildDataManager.
#include "screens/guild/GuildMainUI.h"

#include "data/items/UICommonIconConfig.h"
#include "data/settings/ClientGlobalManager.h"
#include "data/social/CorpsConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/guild/GuildDataManager.h"
#include "ui/TipUIMgr.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/text/CUITextEditor.h"

#include <charconv>
#include <climits>

namespace
{
constexpr int kInvitationChannel = 3;
constexpr int64_t kNoPrivateTarget = -1;
constexpr size_t kChatLength = 136;
// The whole field: a text that fills it ends at the field's end, as every reader of a chat line takes it.
constexpr size_t kInvitationTextSize = 64;

int64_t ownUserId()
{
    return GetMainPlayer()->GetUserId();
}

// Code points of UTF-8 text: every byte that does not continue a character.
size_t characterCount(std::string_view text)
{
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// A decimal number at the start of the text, past blanks, as the editor shows it: blank text keeps `current`, text
// that does not begin with a number gives 0, and one beyond 32 bits the nearest bound.
int readSettingValue(std::string_view text, int current)
{
    const size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos)
        return current;
    text.remove_prefix(start);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument)
        return 0;
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? INT_MIN : INT_MAX;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool canPayInvitation()
{
    const CorpsConfig& rules = *CorpsConfig::singleton();
    return GetMainPlayer()->getPlayerResourceByType(rules.getInviteMoneyType()) >= rules.getInviteMoney();
}

void leaveGuild()
{
    MessageWriter(MsgId::ExpelGuildMember, 24).i64(8, ownUserId()).i64(16, ownUserId()).send();
}
} // namespace

void GuildMainUI::onResetGuildInfoButtonClicked()
{
    const MySelfGuildInfo& guild = GuildDataManager::singleton()->getPlayerGuildInfo();
    const std::string slogan = m_pTextGuildInfoValue ? m_pTextGuildInfoValue->getString() : guild.slogan;
    const int value =
        m_pTextValue ? readSettingValue(m_pTextValue->getString(), guild.entryRequirement) : guild.entryRequirement;
    GuildDataManager::singleton()->onRequestRestGuildInfo(slogan, value, m_nSelectedFlagId);
}

// The editor has already cut the text to its limit in bytes; this counts characters, keeps the value to digits and
// hides the slogan's hint while there is a slogan. True refuses the text.
bool GuildMainUI::onTextFieldInsertText(CUITextFieldTTF* field, std::string_view text)
{
    const auto* editor = dynamic_cast<CUITextEditor*>(field);
    if (!editor || editor->getLengthLimit() < 0)
        return false;
    const auto limit = static_cast<size_t>(editor->getLengthLimit());
    const size_t shown = characterCount(editor->getString());
    if (shown >= limit || shown + characterCount(text) > limit)
        return true;
    if (field == m_pTextValue)
        return text.find_first_of("0123456789") == std::string_view::npos;
    if (field == m_pTextGuildInfoValue)
        Widget(m_pTextInputTip_2).setVisible(editor->getString().empty() && text.empty());
    return false;
}

bool GuildMainUI::onTextFieldDeleteBackward(CUITextFieldTTF* field, std::string_view deleted)
{
    if (!field || field != m_pTextGuildInfoValue)
        return false;
    const size_t shown = characterCount(field->getString());
    Widget(m_pTextInputTip_2).setVisible(shown <= characterCount(deleted));
    return false;
}

void GuildMainUI::onInviteButtonClicked()
{
    const CorpsConfig& rules = *CorpsConfig::singleton();
    oneButtonParam box;
    box.title = localised("g_worldinivt_title");
    box.info = localised("g_worldinivt_info");
    box.confirm = formatted("g_worldinivt_cost", rules.getInviteMoney());
    box.confirm.m_bHasColor = true;
    if (!canPayInvitation())
    {
        const engine::Color3& warning = *ClientGlobalManager::singleton()->getUIStyle();
        box.confirm.m_color = {warning.r, warning.g, warning.b, box.confirm.m_color.a};
    }
    // A currency without an icon shows its price alone.
    if (const AttributeData* currency = UICommonIconConfig::singleton()->getUIIconByID(rules.getInviteMoneyType()))
        box.icon = currency->icon;
    CMessageBoxMgr::singleton()->showOneButton(box,
                                               [this](eMessageBoxEvent event) { onInviteMsgSureBtnClicked(event); });
}

// No cool-down: every confirmation posts a line and pays for it.
void GuildMainUI::onInviteMsgSureBtnClicked(eMessageBoxEvent event)
{
    if (event != eMessageBoxEvent::Confirm)
        return;
    if (!canPayInvitation())
    {
        TipUIMgr::singleton()->showSystemTip("g_sc_hint_moneyless");
        return;
    }
    MessageWriter(MsgId::Chat, kChatLength)
        .i64(8, ownUserId())
        .i64(16, kNoPrivateTarget)
        .i32(24, GuildDataManager::singleton()->getPlayerGuildInfo().guildId)
        .i32(28, kInvitationChannel)
        .i32(32, 0) // The sender's name at 36 stays empty.
        .text(68, kInvitationTextSize, textOf("g_worldinivt_info").view())
        .send();
    GuildDataManager::singleton()->onSendInviteChat();
}

void GuildMainUI::onExitButtonClicked()
{
    twoButtonParam box;
    box.info = localised("g_oclan_box_quitinfo");
    CMessageBoxMgr::singleton()->showTwoButton(box, [this](eMessageBoxEvent event) { onExitGuildSureClicked(event); });
}

// The screen stays until the guild's broadcast says that the player has left.
void GuildMainUI::onExitGuildSureClicked(eMessageBoxEvent event)
{
    if (event == eMessageBoxEvent::Confirm)
        leaveGuild();
}

// The master disbands by leaving a guild that has no other member. It counts the rows of the member list, which is
// empty until the list arrives.
void GuildMainUI::onDisbandButtonClicked()
{
    if (m_vecMemberId.size() >= 2)
    {
        TipUIMgr::singleton()->showSystemTip("g_oclan_hint_dismissfail");
        return;
    }
    twoButtonParam box;
    box.info = localised("g_oclan_box_quitinfo");
    CMessageBoxMgr::singleton()->showTwoButton(box, [](eMessageBoxEvent event) {
        if (event == eMessageBoxEvent::Confirm)
            leaveGuild();
    });
}

// The server answers nothing, so the tip comes at once; a new master arrives as a broadcast.
void GuildMainUI::onAccuseButtonClicked()
{
    MessageWriter(MsgId::ImpeachGuildMaster, 16).i64(8, ownUserId()).send();
    TipUIMgr::singleton()->showSystemTip("g_oclan_hint_delate_success");
}
