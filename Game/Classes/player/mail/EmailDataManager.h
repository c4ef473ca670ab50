// The player's battle reports, arena reports and reward mails. The server pushes how many are unread, which the HUD's
// badge shows; the mails themselves are fetched when the mail box opens their tab.
#pragma once

#include "core/CSystemEnvironment.h"
#include "player/DataManager.h"
#include "player/mail/MailRecords.h"

#include <unordered_set>

enum class E_MailTab
{
    Battle = 0,
    Arena = 1,
    Reward = 2,
};

class EmailDataManager : public DataManager<EmailDataManager>, public ISystemEvent
{
public:
    void init();
    // The badge keeps its number until the next count arrives.
    void onReload() override { m_boxes = {}; }

    // Reports come newest first, reward mails oldest first.
    const std::vector<BattleReportData>& getBattleEmailInfo() const { return m_boxes.battles; }
    const std::vector<MailData>& getRewardEmailInfo() const { return m_boxes.rewards; }
    const std::vector<ArenaReportInfo>& getAreanEmailInfo() const { return m_boxes.arenas; }

    // Null beyond the list. A record lasts until the next message about its box.
    const BattleReportData* getBattleEmailDataByIdx(int index) const;
    const MailData* getRewardEmailDataByIdx(int index) const;
    const ArenaReportInfo* getArenaEmailDataByIdx(int index) const;

    int getUnReadMailNum() const { return m_boxes.unreadBattles + m_boxes.unreadRewards + m_boxes.unreadArenas; }
    // The first tab with unread mail.
    E_MailTab getCurShowTable() const;
    void setReflashTip();

    // One for each tab. EmailUI::onShowEmailData follows as soon as the tab's mails are here.
    void onRequestBattleEmailInfo();
    void onRequestRewardEmailInfo();
    void onRequestClearUnReadArenaMail();

    // Both mark the held mails as read, here and on the server.
    void onRequestReadBattleEmail();
    void onRequestUpdateMailState();

    void onRequestGetReward(int mailId);

private:
    struct Boxes
    {
        std::vector<BattleReportData> battles;
        std::vector<MailData> rewards;
        std::vector<ArenaReportInfo> arenas;
        // The ids held in the two boxes above, so that a mail finds its twin without a pass over its box.
        std::unordered_set<int64_t> battleIds;
        std::unordered_set<int64_t> rewardIds;
        // Announced, but not fetched yet.
        std::vector<int64_t> newBattleIds;
        std::vector<int64_t> newRewardIds;
        int unreadBattles = 0;
        int unreadRewards = 0;
        int unreadArenas = 0;
        bool showArenasOnArrival = false;
    };

    void onRespBattleEmailInfo(const MessageReader& msg);
    void onRespNewBattleEmail(const MessageReader& msg);
    void onRespUnReadBattleEmail(const MessageReader& msg) { _addUnread(m_boxes.unreadBattles, msg.i32(4)); }
    void onRespDelBattleEmail(const MessageReader& msg);
    void onRespRewardEmailInfo(const MessageReader& msg);
    void onRespUnReadRewardEmailNum(const MessageReader& msg) { _addUnread(m_boxes.unreadRewards, msg.i32(4)); }
    void onRespNewRewardEmail(const MessageReader& msg);
    void onRespDelRewardEmail(const MessageReader& msg);
    void onRespDrawReward(const MessageReader& msg);
    void onRespArenaMailInfo(const MessageReader& msg);
    void onRespUnReadArenaMailNum(const MessageReader& msg) { _setUnread(m_boxes.unreadArenas, msg.i32(4)); }

    void _setUnread(int& counter, int count);
    // A count of 0 clears the counter.
    void _addUnread(int& counter, int count) { _setUnread(counter, count == 0 ? 0 : counter + count); }

    Boxes m_boxes;
};
