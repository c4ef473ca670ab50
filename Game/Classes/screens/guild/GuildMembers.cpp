// The own-guild screen's members, with the menu of what the player may do to one, and the requests to join.
#include "Engine/base/Director.h"
#include "city/CVisitCityManager.h"
#include "core/app/GameLogic.h"
#include "data/social/CorpsConfig.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/friends/FriendManager.h"
#include "player/guild/ConverNetWorkMessage.h"
#include "player/guild/GuildDataManager.h"
#include "screens/guild/GuildCheckCell.h"
#include "screens/guild/GuildMainUI.h"
#include "screens/guild/GuildMemberCell.h"
#include "screens/guild/GuildRows.h"
#include "ui/TipUIMgr.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/dialog/CUISocialMenu.h"

#include <algorithm>
#include <iterator>

using guild_rows::rowCell;

namespace
{
// The list kind that fills the donation ranking; a response of any other kind fills the member
// list.
constexpr int kDonationRanking = 1;
constexpr size_t kFirstAuthUser = 24;
// Caps the appointing entry in onCellClicked and the count kept by onRespConsortiaSetJob.
constexpr int kMaxAssistants = 2;

// The values go out as a byte in sendJobChange, so they must keep their numbers.
enum class JobChange : uint8_t
{
    Appoint = 0,
    Dismiss = 1,
};

int64_t ownUserId()
{
    return GetMainPlayer()->GetUserId();
}

const MySelfGuildInfo& ownGuild()
{
    return GuildDataManager::singleton()->getPlayerGuildInfo();
}

bool isFriend(int64_t userId)
{
    return FriendManager::singleton()->getFriendInfo(userId) != nullptr;
}

// Whom each job may expel: the master anyone, an assistant elders and members, an elder members.
bool mayExpel(int ownJob, int memberJob)
{
    // A job of 0 counts as an ordinary member, so an elder may expel such a member too.
    const bool isMember = memberJob == E_GuildJob_Member || memberJob == 0;
    switch (ownJob)
    {
    case E_GuildJob_Leader:
        return true;
    case E_GuildJob_Assistant:
        return isMember || memberJob == E_GuildJob_Elder;
    case E_GuildJob_Elder:
        return isMember;
    default:
        return false;
    }
}

// The job sent is the assistant's in both cases, and the byte after it tells whether it is given
// or taken away. Dismissing therefore sends the assistant job with 1, not the job that the member
// falls back to.
void sendJobChange(const MySelfGuildInfo& guild, int64_t memberId, JobChange change)
{
    MessageWriter(MsgId::SetGuildJob, 32)
        .i64(8, guild.ownUserId)
        .i64(16, memberId)
        .u8(24, E_GuildJob_Assistant)
        .u8(25, static_cast<uint8_t>(change))
        .send();
}

// Both boxes send only when the player confirms. The expulsion names the guild as it was when the menu opened.
void askToExpel(const MenuItemUserInfo& member, const MySelfGuildInfo& guild)
{
    twoButtonParam box;
    box.info = formatted("g_oclan_box_dismissinfo", SSString(member.name));
    CMessageBoxMgr::singleton()->askToConfirm(box, [guildOwnId = guild.ownUserId, memberId = member.userId] {
        MessageWriter(MsgId::ExpelGuildMember, 24).i64(8, guildOwnId).i64(16, memberId).send();
    });
}

// Only the member's id is held by the box; the player's own id is read when the box is confirmed,
// unlike in askToExpel.
void askToHandOver(const MenuItemUserInfo& member)
{
    twoButtonParam box;
    box.info = localised("g_oclan_box_attorn");
    CMessageBoxMgr::singleton()->askToConfirm(box, [memberId = member.userId] {
        MessageWriter(MsgId::HandOverGuild, 24).i64(8, ownGuild().ownUserId).i64(16, memberId).send();
    });
}

} // namespace

// The result points into the map's own record, so a later response that updates this member shows
// through it. Null for an id that no list has brought.
const ServerGuildMemberInfo* GuildMainUI::getMemberInfo(int64_t userId) const
{
    const auto found = m_mapMemberInfo.find(userId);
    return found == m_mapMemberInfo.end() ? nullptr : &found->second;
}

// Takes one page of either list. Page 0 starts that list afresh and later pages append to it. The
// two lists keep separate id vectors, in order of arrival, but share one map of records, so a
// member who is in both has a single record.
void GuildMainUI::onRespConsortiaMember(const char* frame)
{
    if (!frame || !isVisible())
        return;
    MSG_RESP_CONSORTIAMEMBER list;
    ConverNetWorkMessage::convertRespConsortiaMember(frame, list);
    const MySelfGuildInfo& guild = ownGuild();
    // A reply about another guild must not mix its members into this one's lists.
    if (list.guildId != guild.guildId)
        return;

    const bool isRanking = list.kind == kDonationRanking;
    std::vector<int64_t>& rows = isRanking ? m_vecDonateRankId : m_vecMemberId;
    CUITableView* table = isRanking ? m_pTableDonateRank.get() : m_pTableMember.get();
    if (list.page == 0)
    {
        m_nAssistantCount = 0;
        rows.clear();
        // Only here: a later page that lacks the absent master would hide what the first page showed.
        if (m_pBtnAccuse)
            m_pBtnAccuse->setVisible(false);
    }

    const int impeachAfter = CorpsConfig::singleton()->getDelateTime();
    for (const ServerGuildMemberInfo& member : list.members)
    {
        if (const auto known = m_mapMemberInfo.find(member.userId); known != m_mapMemberInfo.end())
        {
            // The assignment replaces the whole record, so the guild id already held is put aside
            // and written back. A new record takes its guild id from the list's header instead.
            const int guildId = known->second.guildId;
            known->second = member;
            known->second.guildId = guildId;
        }
        else
        {
            ServerGuildMemberInfo& added = m_mapMemberInfo[member.userId] = member;
            added.guildId = list.guildId;
        }
        rows.push_back(member.userId);

        // An absence of exactly the configured time already counts. The button appears only when
        // the absent member is the guild's leader and the player is someone else.
        const bool isAbsentMaster = member.timeOffline >= impeachAfter && member.userId == guild.leaderId;
        if (isAbsentMaster && ownUserId() != guild.leaderId && m_pBtnAccuse)
            m_pBtnAccuse->setVisible(true);
        if (member.job == E_GuildJob_Assistant)
            ++m_nAssistantCount;
    }

    if (table)
        table->reloadData();
}

// Goes from the index to an id and from the id to the record. An index past the list or an id
// without a record leaves the table cell as it came.
CUITableViewCell* GuildMainUI::_tableCellMemberList(CUITableViewCell* cell, unsigned index)
{
    if (!cell || index >= m_vecMemberId.size())
        return cell;
    const auto record = m_mapMemberInfo.find(m_vecMemberId[index]);
    if (record == m_mapMemberInfo.end())
        return cell;

    bool isNew = false;
    // A new row is made blank, since the same setGuildMemberInfo call below fills new and reused
    // rows alike.
    GuildMemberCell* row = rowCell<GuildMemberCell>(
        cell, m_sizeMemberCell, [] { return GuildMemberCell::createCell(0, nullptr); }, isNew);
    if (!row)
        return cell;
    // Bound once, when the row is made; a reused row still has its callback, which passes on
    // whichever member the row shows at the tap.
    if (isNew)
        row->bindCellCallback(this, [this](const MenuItemUserInfo& info) { onCellClicked(info); });
    row->setGuildMemberInfo(static_cast<int>(index), &record->second);
    return cell;
}

// Builds the menu for a tapped member or applicant. The entries depend on the kind of row, the
// player's job and the member's job; a tap on the player's own row opens nothing.
void GuildMainUI::onCellClicked(const MenuItemUserInfo& info)
{
    if (info.userId == ownUserId())
        return;
    const TextInfo title = formatted("g_see_box_membername", SSString(info.name));
    const MySelfGuildInfo& guild = ownGuild();

    CUISocialMenu::Entries entries;
    // The entries run after this call has returned, so they hold info by value; a reference to the
    // parameter could be dangling by then.
    const auto visit = [this, info] {
        CVisitCityManager::singleton()->reqVisit(info.userId, /*venue*/ 0);
        closeUI(false);
        // The screen is closed for the visit, and visitCityCallBack is registered to bring it back
        // on the return.
        CVisitCityManager::singleton()->setFuncOnReturn([this] { visitCityCallBack(); });
        removeMenuUIChild();
    };
    const auto addFriend = [this, info] {
        FriendManager::singleton()->addFriend(info.userId);
        removeMenuUIChild();
    };
    // May capture by reference, since it runs only within this call.
    const auto addVisitAndFriend = [&] {
        entries.push_back({localised("g_see_box_btn_visit"), visit});
        if (!isFriend(info.userId))
            entries.push_back({localised("g_see_box_btn_joinfriend"), addFriend});
    };

    switch (info.kind)
    {
    case MenuItemUserInfo::Kind::OwnMember:
        if (info.guildId != guild.guildId)
            return;
        addVisitAndFriend();
        if (mayExpel(guild.ownJob, info.job))
        {
            // Capturing guild by value copies the whole record although the name is a reference
            // here, so the entry acts on the guild as it was when the menu opened.
            entries.push_back({localised("g_see_box_btn_tren"), [this, info, guild] {
                                   askToExpel(info, guild);
                                   removeMenuUIChild();
                               }});
        }
        // What follows is for the leader alone; others keep the entries gathered so far and go on
        // to the menu.
        if (guild.ownJob != E_GuildJob_Leader)
            break;
        entries.push_back({localised("g_see_box_btn_attorn"), [this, info] {
                               askToHandOver(info);
                               removeMenuUIChild();
                           }});
        // An assistant can be dismissed, and anyone else appointed while fewer than two assistants
        // are counted. At two the entry keeps its label but shows a tip and sends no request.
        if (info.job == E_GuildJob_Assistant)
        {
            entries.push_back({localised("g_see_box_btn_fire"), [this, info, guild] {
                                   sendJobChange(guild, info.userId, JobChange::Dismiss);
                                   removeMenuUIChild();
                               }});
        }
        else if (m_nAssistantCount < kMaxAssistants)
        {
            entries.push_back({localised("g_see_box_btn_assistant"), [this, info, guild] {
                                   sendJobChange(guild, info.userId, JobChange::Appoint);
                                   removeMenuUIChild();
                               }});
        }
        else
        {
            entries.push_back({localised("g_see_box_btn_assistant"), [this] {
                                   TipUIMgr::singleton()->showSystemTip("g_see_box_hint_assistant_toomore");
                                   removeMenuUIChild();
                               }});
        }
        break;
    case MenuItemUserInfo::Kind::OtherMember:
    case MenuItemUserInfo::Kind::Applicant:
        addVisitAndFriend();
        break;
    default:
        break;
    }

    CUISocialMenu* menu = CUISocialMenu::create(&title, entries);
    engine::Node* root = getRootNode();
    if (!menu || !root)
        return;
    // The tag marks the one open menu, so a second tap replaces the earlier menu instead of
    // stacking another on it.
    if (engine::Node* earlier = root->getChildByTag(SC_MENU_UI_TAG))
        earlier->removeFromParent();
    root->addChild(menu, SC_MENU_UI_TAG, SC_MENU_UI_TAG);

    // Centred on the row, and kept inside the window.
    const engine::Size size = menu->getContentSize();
    const engine::Size window = engine::Director::shared().getWinSize();
    // Worked in world coordinates, and converted to the root's only at the end. With a window 640
    // wide and a menu 200 wide, a row centred at 50 gives -50, raised to 0, and one centred at 600
    // gives 500, lowered to 440.
    engine::Point place{info.worldCentre.x - size.width * 0.5f, info.worldCentre.y - size.height * 0.5f};
    place.x = std::min(std::max(place.x, 0.0f), window.width - size.width);
    place.y = std::min(std::max(place.y, 0.0f), window.height - size.height);
    menu->setPosition(root->convertToNodeSpace(place));
}

void GuildMainUI::visitCityCallBack()
{
    // The state goes back to the player's own city before the screen is shown again.
    GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
    showUI(false);
}

void GuildMainUI::onRespConsortiaSetJob(const char* frame)
{
    if (!frame || !isVisible())
        return;
    const MessageReader msg(frame);
    // Any value but 0 here leaves the job and the count untouched.
    if (msg.i32(4) != 0)
        return;
    const auto member = m_mapMemberInfo.find(msg.i64(16));
    if (member == m_mapMemberInfo.end())
        return;

    // Read before the record is overwritten, because the count moves only when the assistant job
    // is gained or lost. From 2, an assistant who becomes an elder leaves 1, while a reply that
    // repeats the job already held changes nothing. The bounds keep the result between 0 and 2.
    const int before = member->second.job;
    const int after = msg.u8(24);
    member->second.job = after;
    if (before == E_GuildJob_Assistant && after != E_GuildJob_Assistant)
        m_nAssistantCount = std::max(m_nAssistantCount - 1, 0);
    else if (before != E_GuildJob_Assistant && after == E_GuildJob_Assistant)
        m_nAssistantCount = std::min(m_nAssistantCount + 1, kMaxAssistants);

    if (m_eTableType == Table_MyGuild)
        _reloadKeepOffset(m_pTableMember);
}

// Unlike the member replies, this is taken in while the screen is hidden too. Page 0 empties the
// map and later pages add to it.
void GuildMainUI::onRespConsortiaAuthUser(const char* frame)
{
    if (!frame)
        return;
    const MessageReader msg(frame);
    const int page = msg.i32(16);
    if (page == 0)
        m_mapAuthUser.clear();
    for (const MessageReader record : msg.records(kFirstAuthUser, AuthUserInfo::kWireSize, msg.i32(4)))
    {
        const AuthUserInfo applicant(record);
        // Keyed by user id, so an applicant who is sent twice keeps one entry, with the later
        // data.
        m_mapAuthUser[applicant.userId] = applicant;
    }

    if (page == 0)
    {
        if (m_pTableAuthUser)
            m_pTableAuthUser->reloadData();
    }
    else if (page > 0 && m_pTableAuthUser)
        m_pTableAuthUser->reloadDataKeepingOffset();

    // Bubble and title follow the whole map and not the page: 20 applicants followed by 5 new ones
    // show 25.
    if (m_pImgBubble)
        m_pImgBubble->setVisible(!m_mapAuthUser.empty());
    _formatLabel("g_auditing_title_number", static_cast<unsigned>(m_mapAuthUser.size()));
}

CUITableViewCell* GuildMainUI::_tableCellAuthList(CUITableViewCell* cell, unsigned index)
{
    if (!cell || index >= m_mapAuthUser.size())
        return cell;
    // Rows follow the map's order, not that of arrival, so a new applicant can shift the rows
    // after it. The bounds check above is needed because stepping past the map's end is undefined.
    const auto record = std::next(m_mapAuthUser.begin(), static_cast<std::ptrdiff_t>(index));

    bool isNew = false;
    GuildCheckCell* row = rowCell<GuildCheckCell>(
        cell, m_sizeAuthUserCell, [] { return GuildCheckCell::createCell(); }, isNew);
    if (!row)
        return cell;
    // Applicants open their menu through the same onCellClicked as members, and the kind in info
    // tells them apart.
    if (isNew)
        row->bindCellCallback(this, [this](const MenuItemUserInfo& info) { onCellClicked(info); });
    row->setAuthUserInfo(static_cast<int>(index), &record->second);
    return cell;
}
