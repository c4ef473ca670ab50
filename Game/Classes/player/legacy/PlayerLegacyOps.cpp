// The main player's older operations on battles, cash rewards, visits, chat and friends.
#include "player/Player.h"

#include "data/legacy/StaticDB.h"
#include "net/CoreRequests.h"
#include "net/MessageReader.h"
#include "player/OtherPlayers.h"
#include "scene/SceneManager.h"
#include "ui/frames/CreateRoleFrame.h"
#include "ui/frames/MsgInfoFrame.h"

#include <algorithm>
#include <cstring>

namespace
{
// Ids that GetRewardUncClaimedNum leaves out of its count, though GetRewardStatus still reports
// them.
constexpr unsigned char kUncountedRewards[] = {3, 4};

constexpr uint8_t kPercentBits = 0x7f;
constexpr uint8_t kExtraStarBit = 0x80;
// The percentage fits in seven bits and so stays below this weight; stars and percentage can be
// split again by division and remainder.
constexpr int kStarWeight = 256;

constexpr int kVisitBattleMap = 7;
constexpr int kWatchingEntrance = 0;

constexpr int kAddFriend = 0;
constexpr size_t kMaxFriends = 30;
constexpr unsigned kAlreadyFriendText = 34118;
constexpr unsigned kFriendListFullText = 34119;

// The friend-list message.
constexpr size_t kFriendCount = 4;
// The status bytes start 800 bytes after the first friend, which leaves 80 bytes for each of ten
// records.
constexpr int kMaxFriendRecords = 10;
constexpr size_t kFirstFriend = 16;
constexpr size_t kFirstFriendStatus = 816;

void showNumberedMessage(unsigned textId)
{
    if (g_pMsgInfoFrame)
        g_pMsgInfoFrame->ShowMsg(StaticDB::singleton()->GetTextInfo(textId));
}
} // namespace

int64_t T_FriendRecord::playerId() const
{
    int64_t id = 0;
    // Copied byte by byte, because the id lies inside a byte array where an int64_t may not be
    // aligned for a direct read.
    std::memcpy(&id, bytes.data() + kPlayerIdOffset, sizeof id);
    return id;
}

void Player::_clearLegacyTables()
{
    m_cashRewards.clear();
    m_friends.clear();
    m_battleSoldiers.clear();
    m_battlePending.clear();
    m_visitEntrance = E_ChoosePlayer_None;
    m_videoNumber = 0;
}

// An empty name opens the role creation frame and returns false, so the caller should stop what it
// was about to do.
bool Player::CheckName()
{
    if (GetName()[0] != '\0')
        return true;
    CreateRoleFrame::singleton()->Show();
    return false;
}

int Player::GetRewardUncClaimedNum() const
{
    return static_cast<int>(std::count_if(m_cashRewards.begin(), m_cashRewards.end(), [](const auto& reward) {
        return reward.second == E_CashReward_Claimable &&
               std::find(std::begin(kUncountedRewards), std::end(kUncountedRewards), reward.first) ==
                   std::end(kUncountedRewards);
    }));
}

E_CASHREWARD_STATUS Player::GetRewardStatus(unsigned char id) const
{
    const auto reward = m_cashRewards.find(id);
    return reward == m_cashRewards.end() ? E_CashReward_None : reward->second;
}

void Player::GainCashReward(unsigned char id)
{
    // The second argument tells a claim, 1, from the completion that CompletedCashReward sends, 0.
    // The stored status does not change here.
    RequesGainCashAward(id, 1);
}

void Player::CompletedCashReward(unsigned char id)
{
    RequesGainCashAward(id, 0);
}

void Player::_initBattleSoldiers(int)
{
    m_battleSoldiers.clear();
    m_battleMagic.clear();
    m_battleBuffs.clear();
    m_battlePending.clear();
}

// With reset the battle state is emptied and the answer is false. Otherwise one soldier type with
// a count above 0, a pending entry or some magic is enough; buffs alone are not.
bool Player::CheckBattle(bool reset)
{
    if (reset)
    {
        _initBattleSoldiers(0);
        return false;
    }
    const bool hasSoldiers = std::any_of(m_battleSoldiers.begin(), m_battleSoldiers.end(),
                                         [](const auto& soldier) { return soldier.second->count > 0; });
    return hasSoldiers || !m_battlePending.empty() || !m_battleMagic.empty();
}

int Player::GetBattleSoldierLevel(int soldierId) const
{
    // The id is cut to 16 bits for the lookup, and a soldier that is not in the table counts as
    // level 1.
    const auto soldier = m_battleSoldiers.find(static_cast<uint16_t>(soldierId));
    return soldier == m_battleSoldiers.end() ? 1 : soldier->second->level;
}

// Packs stars and percentage into one number. A result of 188 is the extra star bit plus 60
// percent, which gives 2 stars and 2 * 256 + 60 = 572; 60 without the bit gives 1 star and 316.
int Player::GetWinFlag(unsigned char result)
{
    const int percent = result & kPercentBits;
    int stars = 1;
    // The order matters: the extra star bit is looked at only from 50 to 89 percent, so it cannot
    // lift a result below 50 above 0 stars.
    if (percent == 100)
        stars = 3;
    else if (percent > 89)
        stars = 2;
    else if (percent < 50)
        stars = 0;
    else if (result & kExtraStarBit)
        stars = 2;
    return stars * kStarWeight + percent;
}

void Player::VisitPlayer(long long playerId, E_ChoosePlayerEntrance entrance)
{
    // A visit to oneself does nothing, and m_visitEntrance keeps its earlier value.
    if (playerId == GetUserId())
        return;
    SceneManager::GetInstance()->InitBattleScene(kVisitBattleMap);
    GetChoosePlayer()->SetEntranceMode(kWatchingEntrance);
    RequestChoosePlayer(playerId);
    m_visitEntrance = entrance;
}

void Player::CreateDefensiveBattle()
{
    // The older design also assembled building frames and a role record for a replay of the defence; nothing
    // receives them, so only the raided player's record and the scene are set up.
    ChoosePlayer* raided = GetChoosePlayer();
    // The reset comes before SetEntranceMode, so it cannot undo the mode set below.
    raided->ResetAll();
    SceneManager::GetInstance()->InitBattleScene(kVisitBattleMap);
    raided->SetEntranceMode(kWatchingEntrance);
}

void Player::DoChat(int channel, const char* text, long long target)
{
    RequestChat(channel, text, target);
}

void Player::GetWorldChat()
{
    RequestGetWorldChat();
}

void Player::RequestPlayerRankInfo(int first, int second)
{
    RequestPlayerRank(first, second);
}

// Returns true when the request was sent. An added friend is not put into m_friends here, while
// the other operations drop a listed friend at once and send the request even for an unlisted one.
bool Player::Addfriend(int operation, long long playerId)
{
    const auto listed = std::find_if(m_friends.begin(), m_friends.end(), [playerId](const T_FriendRecord& record) {
        return record.playerId() == playerId;
    });
    if (operation == kAddFriend)
    {
        // Checked before the size, so that adding an existing friend to a full list reports the
        // duplicate and not the limit.
        if (listed != m_friends.end())
        {
            showNumberedMessage(kAlreadyFriendText);
            return false;
        }
        if (m_friends.size() >= kMaxFriends)
        {
            showNumberedMessage(kFriendListFullText);
            return false;
        }
    }
    else if (listed != m_friends.end())
    {
        m_friends.erase(listed);
    }
    RequestAddfriend(operation, playerId);
    return true;
}

void Player::Server_RespFriendList(const char* frame)
{
    const MessageReader msg(frame);
    // The status bytes have room for ten records; a larger count would read them out of place.
    const int count = std::min<int>(msg.u8(kFriendCount), kMaxFriendRecords);
    int index = 0;
    for (const MessageReader entry : msg.records(kFirstFriend, T_FriendRecord::kSize, count))
    {
        T_FriendRecord record;
        const std::string_view bytes = entry.bytes();
        std::copy(bytes.begin(), bytes.end(), record.bytes.begin());
        // Records join the end of the list without clearing it, so what was already there stays.
        m_friends.push_back(record);
        // The status bytes run parallel to the records: the record at index 2 has its status at
        // 816 + 2 = 818.
        m_friendStatus[record.playerId()] = msg.u8(kFirstFriendStatus + static_cast<size_t>(index++));
    }
}

int Player::GetFriendStatus(long long playerId) const
{
    const auto status = m_friendStatus.find(playerId);
    // The message supplies statuses as single unsigned bytes, so -1 cannot be mistaken for one of
    // them.
    return status == m_friendStatus.end() ? -1 : status->second;
}

void Player::Server_RespGmBulletin(const char* frame)
{
    constexpr size_t kText = 4;
    constexpr int kPasses = 2;
    if (g_pMsgInfoFrame)
        g_pMsgInfoFrame->ShowBulletin(MessageReader(frame).text(kText).c_str(), kPasses);
}
