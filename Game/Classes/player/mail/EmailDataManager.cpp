/*
 * Keeps battle reports, reward mails and arena reports in step with the server. init ties each
 * message to a handler, and the handlers fill one box per kind, sort it by time and have EmailUI
 * draw it. A new battle or reward mail is first announced by its id alone; the id waits until the
 * tab's request method takes it and fetches the mail. Handlers and requests change the unread
 * counters through _setUnread, so the badge follows each of those changes.
 */
#include "player/mail/EmailDataManager.h"

#include "net/MessageWriter.h"
#include "screens/hud/MainUI.h"
#include "screens/mail/EmailUI.h"
#include "ui/TipUIMgr.h"

#include <algorithm>
#include <span>
#include <utility>

namespace
{

constexpr size_t kIdsPerRequest = 20;
constexpr int64_t kAllMails = 0;

template <class Mail>
const Mail* mailAt(const std::vector<Mail>& box, int index)
{
    return index >= 0 && index < std::ssize(box) ? &box[index] : nullptr;
}

// The id set decides whether the box is searched at all, so the two must change together: a mail
// missing from the set would never be removed.
template <class Mail>
void removeMail(std::vector<Mail>& box, std::unordered_set<int64_t>& ids, int64_t id)
{
    if (ids.erase(id) != 0)
        std::erase_if(box, [id](const Mail& mail) { return mail.id == id; });
}

// A mail that is held already leaves its place and joins the end.
template <class Mail>
void putMail(std::vector<Mail>& box, std::unordered_set<int64_t>& ids, Mail mail)
{
    // Taking out the old copy first keeps each id in the box only once, with the newest contents.
    removeMail(box, ids, mail.id);
    ids.insert(mail.id);
    box.push_back(std::move(mail));
}

// As many requests as the ids need; one with no id when there is none.
void sendIds(MsgId request, std::span<const int64_t> ids)
{
    // The test stands at the end so that an empty span still sends one request, which
    // onRequestBattleEmailInfo uses to ask for the whole box.
    do
    {
        // Splits the ids into blocks: 45 of them go out as 20, 20 and 5. The message size stays at
        // 16 + 8 * 20 = 176 bytes, and the count at 8 tells how many slots are filled.
        const size_t count = std::min(ids.size(), kIdsPerRequest);
        MessageWriter message(request, 16 + 8 * kIdsPerRequest);
        message.i32(8, count);
        for (size_t slot = 0; slot < count; ++slot)
            message.i64(16 + 8 * slot, ids[slot]);
        message.send();
        ids = ids.subspan(count);
    } while (!ids.empty());
}

} // namespace

void EmailDataManager::init()
{
    listen(MsgId::BattleMails, &EmailDataManager::onRespBattleEmailInfo);
    listen(MsgId::NewBattleMail, &EmailDataManager::onRespNewBattleEmail);
    listen(MsgId::UnreadBattleMails, &EmailDataManager::onRespUnReadBattleEmail);
    listen(MsgId::BattleMailDeleted, &EmailDataManager::onRespDelBattleEmail);
    listen(MsgId::RewardMail, &EmailDataManager::onRespRewardEmailInfo);
    listen(MsgId::UnreadRewardMails, &EmailDataManager::onRespUnReadRewardEmailNum);
    listen(MsgId::NewRewardMail, &EmailDataManager::onRespNewRewardEmail);
    listen(MsgId::RewardMailDeleted, &EmailDataManager::onRespDelRewardEmail);
    listen(MsgId::ClaimMailRewardResult, &EmailDataManager::onRespDrawReward);
    listen(MsgId::ArenaMails, &EmailDataManager::onRespArenaMailInfo);
    listen(MsgId::UnreadArenaMails, &EmailDataManager::onRespUnReadArenaMailNum);
}

const BattleReportData* EmailDataManager::getBattleEmailDataByIdx(int index) const
{
    return mailAt(m_boxes.battles, index);
}

const MailData* EmailDataManager::getRewardEmailDataByIdx(int index) const
{
    return mailAt(m_boxes.rewards, index);
}

const ArenaReportInfo* EmailDataManager::getArenaEmailDataByIdx(int index) const
{
    return mailAt(m_boxes.arenas, index);
}

// Battle reports come before arena reports, and those before rewards. With nothing unread the
// battle tab is chosen too.
E_MailTab EmailDataManager::getCurShowTable() const
{
    if (m_boxes.unreadBattles > 0)
        return E_MailTab::Battle;
    if (m_boxes.unreadArenas > 0)
        return E_MailTab::Arena;
    return m_boxes.unreadRewards > 0 ? E_MailTab::Reward : E_MailTab::Battle;
}

void EmailDataManager::setReflashTip()
{
    MainUI::singleton()->setMailTipNum(getUnReadMailNum());
}

void EmailDataManager::_setUnread(int& counter, int count)
{
    // Stored before the badge is refreshed, because setReflashTip adds up the counters.
    counter = count;
    setReflashTip();
}

void EmailDataManager::onRequestBattleEmailInfo()
{
    // Emptying the waiting list while reading it means that each announced id is asked for once.
    // An empty box drops these ids and fetches everything, which needs no list.
    const std::vector<int64_t> announced = std::exchange(m_boxes.newBattleIds, {});
    if (m_boxes.battles.empty())
        sendIds(MsgId::GetBattleMails, {});
    else if (announced.empty())
        EmailUI::singleton()->onShowEmailData();
    else
        sendIds(MsgId::GetBattleMails, announced);
}

void EmailDataManager::onRespBattleEmailInfo(const MessageReader& msg)
{
    for (const MessageReader record : msg.records(/*first*/ 16, BattleReportData::kWireSize, /*count*/ msg.u32(8)))
        putMail(m_boxes.battles, m_boxes.battleIds, BattleReportData::read(record));

    // The reports can be spread over several frames. Each one fills the box, but sorting, drawing
    // and marking as read wait for the last.
    const bool isLastFrame = msg.u8(4) != 0;
    if (!isLastFrame)
        return;
    std::ranges::stable_sort(m_boxes.battles, std::greater(), &BattleReportData::time);
    // The screen is called while the isRead flags are still as received; the next call sets them
    // all.
    EmailUI::singleton()->onShowEmailData();
    onRequestReadBattleEmail();
}

void EmailDataManager::onRequestReadBattleEmail()
{
    std::vector<int64_t> unread;
    for (BattleReportData& report : m_boxes.battles)
    {
        // exchange returns the old flag while setting the new one, so a report is collected only
        // the first time.
        if (!std::exchange(report.isRead, true))
            unread.push_back(report.id);
    }
    if (unread.empty())
        return;
    sendIds(MsgId::ReadBattleMails, unread);
    _setUnread(m_boxes.unreadBattles, 0);
}

void EmailDataManager::onRespNewBattleEmail(const MessageReader& msg)
{
    m_boxes.newBattleIds.push_back(msg.i32(8));
    _addUnread(m_boxes.unreadBattles, 1);
}

void EmailDataManager::onRespDelBattleEmail(const MessageReader& msg)
{
    removeMail(m_boxes.battles, m_boxes.battleIds, msg.i64(8));
    EmailUI::singleton()->refreshUI();
}

void EmailDataManager::onRequestRewardEmailInfo()
{
    std::vector<int64_t> wanted = std::exchange(m_boxes.newRewardIds, {});
    // An empty box asks for all mails with the single id 0, in place of any announced ids.
    if (m_boxes.rewards.empty())
        wanted = {kAllMails};
    if (wanted.empty())
        EmailUI::singleton()->onShowEmailData();
    // Reward mails are asked for one id per message, unlike the blocks of battle reports. With
    // nothing wanted the loop sends nothing.
    for (const int64_t id : wanted)
        MessageWriter(MsgId::GetRewardMails, 16).i64(8, id).send();
}

void EmailDataManager::onRespRewardEmailInfo(const MessageReader& msg)
{
    // Each frame carries one mail at most. An id of 0 means that it holds none, yet its last-frame
    // flag below still counts.
    if (MailData mail = MailData::read(msg.part(8, MailData::kWireSize)); mail.id != 0)
        putMail(m_boxes.rewards, m_boxes.rewardIds, std::move(mail));

    const bool isLastFrame = msg.u8(4) != 0;
    if (!isLastFrame)
        return;
    std::ranges::stable_sort(m_boxes.rewards, std::less(), &MailData::time);
    EmailUI::singleton()->onShowEmailData();
    onRequestUpdateMailState();
}

void EmailDataManager::onRequestUpdateMailState()
{
    for (MailData& mail : m_boxes.rewards)
    {
        if (mail.state != MailData::kUnread)
            continue;
        // Set before the message is built, since the message sends mail.state itself.
        mail.state = MailData::kRead;
        MessageWriter(MsgId::SetRewardMailState, 24).i64(8, mail.id).i32(16, mail.state).send();
    }
    _setUnread(m_boxes.unreadRewards, 0);
}

void EmailDataManager::onRespNewRewardEmail(const MessageReader& msg)
{
    m_boxes.newRewardIds.push_back(msg.i32(8));
    _addUnread(m_boxes.unreadRewards, 1);
}

void EmailDataManager::onRespDelRewardEmail(const MessageReader& msg)
{
    removeMail(m_boxes.rewards, m_boxes.rewardIds, msg.i64(8));
    EmailUI::singleton()->refreshUI();
}

void EmailDataManager::onRequestGetReward(int mailId)
{
    MessageWriter(MsgId::ClaimMailReward, 16).i64(8, mailId).send();
}

void EmailDataManager::onRespDrawReward(const MessageReader& msg)
{
    const bool claimed = msg.u8(16) != 0;
    const auto mail = std::ranges::find(m_boxes.rewards, msg.i64(8), &MailData::id);
    // The mail may have left the box by now; the tip is shown all the same.
    if (mail != m_boxes.rewards.end())
        mail->isClaimed = claimed;
    TipUIMgr::singleton()->showSystemTip(claimed ? "m_reward_log_get" : "m_reward_log_null");
}

// With nothing unread, the held reports are shown at once. Otherwise the screen has to wait for
// the reply, and showArenasOnArrival remembers that it was asked for.
void EmailDataManager::onRequestClearUnReadArenaMail()
{
    if (m_boxes.unreadArenas == 0)
    {
        EmailUI::singleton()->onShowEmailData();
        return;
    }
    MessageWriter(MsgId::ReadArenaMails, 16).send();
    _setUnread(m_boxes.unreadArenas, 0);
    m_boxes.showArenasOnArrival = true;
}

void EmailDataManager::onRespArenaMailInfo(const MessageReader& msg)
{
    // The message replaces the whole list, unlike the other two boxes, which merge mails by id.
    m_boxes.arenas.clear();
    for (const MessageReader record : msg.records(/*first*/ 8, ArenaReportInfo::kWireSize, /*count*/ msg.u8(4)))
        m_boxes.arenas.push_back(ArenaReportInfo::read(record));
    std::ranges::stable_sort(m_boxes.arenas, std::greater(), &ArenaReportInfo::time);
    // Reading the flag also clears it, so a list that arrives without a waiting request is stored
    // but not drawn.
    if (std::exchange(m_boxes.showArenasOnArrival, false))
        EmailUI::singleton()->onShowEmailData();
}
