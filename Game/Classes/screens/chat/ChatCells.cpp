/*
 * Fills the rows of the chat's world, private, friend and guild lists. Each showCell sets the
 * row's index and stripe, fetches its entry by that index and stops when there is none. The three
 * chat lists then show one layer of the layout according to the line's kind and sender. Rows are
 * reused, so whatever one entry shows has to be hidden for the next. The ids stored while filling
 * are what the row's buttons act on later.
 */
#include "screens/chat/ChatCells.h"

#include "city/CCityBuildManager.h"
#include "city/CVisitCityManager.h"
#include "data/city/BuildingTypeIds.h"
#include "data/social/CPeeragesConfig.h"
#include "data/social/CorpsConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/friends/FriendManager.h"
#include "player/guild/GuildDataManager.h"
#include "screens/chat/ChatUI.h"
#include "ui/TipUIMgr.h"

namespace
{
ChatUI& chat()
{
    return *ChatUI::singleton();
}

// Names and lines come from other players' devices. The label shows their bytes as they are and draws whatever is no
// UTF-8 as marks of its own, where a text of the table's kind would end at the first such byte.
void showPlain(const Widget& label, std::string_view text)
{
    label.setPlainText(text);
}

// Exactly one of the layers shows.
void showOnly(const Widget& shown, std::initializer_list<Widget> others)
{
    for (const Widget& other : others)
        other.hide();
    shown.show();
}
} // namespace

bool ChatCellUI::onTouchBegan(engine::Touch* touch)
{
    m_touchOnControl = LayoutCell::onTouchBegan(touch);
    return m_touchOnControl;
}

void ChatCellUI::showRow(int index)
{
    m_index = index;
    // Rows 0, 2 and 4 get m_pImgBg_02, the odd rows m_pImgBg_01. Both are set each time because
    // the row may have had the other stripe before.
    member("m_pImgBg_01").setVisible(index % 2 != 0);
    member("m_pImgBg_02").setVisible(index % 2 == 0);
}

void ChatCellUI::showTime(std::string_view label, const ChatInfo& line) const
{
    member(label).setTextKey("g_chat_hint_time", line.timeText);
}

void ChatCellUI::showPeerage(int battlePower) const
{
    // The medal follows from battle power alone; nothing else about the player is needed.
    const PeeragesData* peerage = CPeeragesConfig::singleton()->getPeeragesDataByPower(battlePower);
    const Widget icon = member("m_pImgMeritIcon");
    const Widget frame = member("m_pImgMeritFrameIcon");
    // Mends a reused row that showed another player's medal when the table has none.
    icon.setVisible(peerage != nullptr);
    frame.setVisible(peerage != nullptr);
    if (peerage)
    {
        icon.setPicture(peerage->icon);
        frame.setPicture(peerage->frameIcon);
    }
}

void ChatCellUI::showBlockedMark(int64_t userId) const
{
    member("m_pImgFilter").setVisible(chat().isFilterUser(userId));
}

void ChatCellUI::bindFilter(UIMembers& members)
{
    // m_sender is read when the tap comes, so a handler bound once serves whichever line the row
    // shows by then. The result of filterUser sets the mark at once, without filling the row
    // again.
    members.onTap("m_pBtnFilter", [this] { member("m_pImgFilter").setVisible(chat().filterUser(m_sender)); });
}

bool ChatCellUI::isOwnLine(const ChatInfo& line)
{
    return line.senderId == GetMainPlayer()->GetUserId();
}

// The world

void ChatWorldCellUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnApply", [this] { _applyGuild(); });
    bindFilter(members);
    members.localise({"m_pTextApply", "m_pTextMy"});
}

void ChatWorldCellUI::showCell(int index)
{
    showRow(index);
    const ChatInfo* line = chat().getWorldChatInfo(index);
    if (!line)
        return;

    const Widget others = member("m_pLayerWorldChat");
    const Widget invitation = member("m_pLayerGuildInvite");
    const Widget own = member("m_pLayerMyChat");
    // Tested before the sender, so an invitation looks like one even when the player sent it.
    if (line->channel == ChatChannel::GuildInvite)
    {
        showOnly(invitation, {others, own});
        _showInvitation(*line);
    }
    else if (line->channel == ChatChannel::World && isOwnLine(*line))
    {
        showOnly(own, {others, invitation});
        showPlain(member("m_pTextMyChat"), line->text);
        showTime("m_pTextchat_hint_time3", *line);
    }
    else if (line->channel == ChatChannel::World)
    {
        showOnly(others, {invitation, own});
        showPlain(member("m_pTextPlayerName"), line->senderName);
        showPlain(member("m_pTextChatInfo"), line->text);
        // Stored for the filter button. Own lines and invitations set no sender, and do not touch
        // the blocked mark either.
        m_sender = line->senderId;
        showBlockedMark(m_sender);
        showTime("m_pTextchat_hint_time1", *line);
    }
    // Runs for own lines and invitations too, whereas the private and guild lists show a medal
    // only beside other players' lines.
    showPeerage(line->power);
}

void ChatWorldCellUI::_showInvitation(const ChatInfo& line)
{
    // Kept for the apply button, which is tapped after the line itself is out of reach.
    m_invitedGuild = line.guildId;
    // In an invitation the sender's name is shown as the guild's name.
    showPlain(member("m_pTextGuildName"), line.senderName);
    showPlain(member("m_pTextGuildInvite"), line.text);
    member("m_pTextGuildBattlePower").setTextKey("r_f_pn", line.invitingGuildPower());
    const CorpFlagInfo* flag = CorpsConfig::singleton()->getCorpFlagInfoByID(line.invitingFlagId());
    // Mends a reused row that showed another guild's flag for an unknown one.
    const Widget flagImage = member("m_pImgGuildFlag").setVisible(flag != nullptr);
    if (flag)
        flagImage.setPicture(flag->imageIcon);
    showTime("m_pTextchat_hint_time2", line);
}

// Applies to the guild of the invitation last shown in this row. A player who already has a guild,
// or has no guild building, gets a tip and nothing is sent; without a city manager the tap ends
// silently.
void ChatWorldCellUI::_applyGuild() const
{
    if (GuildDataManager::singleton()->playerHaveGuild())
        return TipUIMgr::singleton()->showSystemTip("g_join_hint_fail_hadclan");
    const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    if (!city)
        return;
    const std::vector<int>* halls = city->getIdxListByTypeID(building_type::kGuild);
    if (!halls || halls->empty())
        return TipUIMgr::singleton()->showSystemTip("g_join_hint_fail_nonebuild");
    // The user id takes bytes 8 to 15, so the guild id follows at 16.
    MessageWriter(MsgId::ApplyToGuild, 24).i64(8, GetMainPlayer()->GetUserId()).i32(16, m_invitedGuild).send();
}

// Private lines

void ChatPrivateCellUI::bindController(UIMembers& members)
{
    bindFilter(members);
}

void ChatPrivateCellUI::showCell(int index)
{
    showRow(index);
    const ChatInfo* line = chat().getPrivateChatInfo(index);
    if (!line)
        return;

    const Widget others = member("m_pLayerOtherChat");
    const Widget own = member("m_pLayerMyChat");
    if (isOwnLine(*line))
    {
        showOnly(own, {others});
        // The own copy of a line holds the partner's name.
        member("m_pTextMy").setPlainText(textOf("chat_p2p_you").format(line->senderName).view());
        showPlain(member("m_pTextChatContent"), line->text);
        showTime("m_pTextchat_hint_time2", *line);
        // Own lines end here: the sender, the blocked mark and the medal below are for the
        // partner's lines.
        return;
    }
    showOnly(others, {own});
    showPlain(member("m_pTextOtherName"), line->senderName);
    showPlain(member("m_pTextOtherContent"), line->text);
    m_sender = line->senderId;
    showBlockedMark(m_sender);
    showTime("m_pTextchat_hint_time1", *line);
    showPeerage(line->power);
}

// Friends

void ChatFriendCellUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnCheck", [this] { _visitFriend(); });
    members.onTap("m_pBtnChat", [this] { _chatFriend(); });
    members.localise({"m_TextCheck", "m_TextPrivate"});
}

void ChatFriendCellUI::showCell(int index)
{
    showRow(index);
    const FriendInfo* person = FriendManager::singleton()->getFriendInfoByIndex(index);
    if (!person)
        return;
    // The buttons go by this id and not by the row's index, since an index can mean another person
    // once the friend list changes.
    m_friendId = person->userId;
    m_friendName = person->name;
    showPlain(member("m_pTextFriendName"), person->name);
    member("m_pTextFriendBattlePower").setTextKey("chat_friend_fight_value", person->battlePower);
    // Only the look: an offline friend's button still takes the tap, which then does nothing.
    member("m_pBtnChat").setGray(!person->online);
}

// The visit does not wait for the friend to be online.
void ChatFriendCellUI::_visitFriend() const
{
    CVisitCityManager::singleton()->reqVisit(m_friendId, 0);
    chat().closeUI(true);
}

void ChatFriendCellUI::_chatFriend() const
{
    // Looked up again at the tap, because the friend may have gone offline or left the list since
    // the row was filled.
    const FriendInfo* person = FriendManager::singleton()->getFriendInfo(m_friendId);
    if (person && person->online)
        chat().chatToUser(person->userId, person->name);
}

// The guild

void ChatGuildCellUI::bindController(UIMembers& members)
{
    bindFilter(members);
    members.localise({"m_pTextMy", "m_pTextGuild"});
}

void ChatGuildCellUI::showCell(int index)
{
    showRow(index);
    const ChatInfo* line = chat().getGuildChatInfo(index);
    if (!line)
        return;

    const Widget others = member("m_pLayerGuildChat");
    const Widget own = member("m_pLayerMyChat");
    const Widget notice = member("m_pLayerGuildMessage");
    // Tested before the sender, so a notice is shown as a notice whatever sender id it carries.
    if (line->channel == ChatChannel::GuildHint)
    {
        showOnly(notice, {others, own});
        showPlain(member("m_pTextGuildMessage"), line->text);
        showTime("m_pTextchat_hint_time3", *line);
    }
    else if (isOwnLine(*line))
    {
        showOnly(own, {others, notice});
        showPlain(member("m_pTextMyChat"), line->text);
        showTime("m_pTextchat_hint_time2", *line);
    }
    else
    {
        // Takes any line from someone else that is not a notice, without testing the channel
        // further as the world list does.
        showOnly(others, {own, notice});
        showPlain(member("m_pTextMemberName"), line->senderName);
        showPlain(member("m_pTextMemberChat"), line->text);
        m_sender = line->senderId;
        showBlockedMark(m_sender);
        showTime("m_pTextchat_hint_time1", *line);
        showPeerage(line->power);
    }
}
