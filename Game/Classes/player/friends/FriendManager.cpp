/*
 * Holds the friends in a map keyed by user id, with a vector of pointers into that map for lookups
 * by row. List and status replies write to the map, and the list refreshes the chat screen when it
 * brought records. Adding only sends a request, while deleting also removes the local entry. The
 * vector is repaired lazily: a flag marks it out of date, and the next lookup by index rebuilds
 * it.
 */
#include "player/friends/FriendManager.h"

#include "net/MessageWriter.h"
#include "player/Player.h"
#include "screens/chat/ChatUI.h"
#include "ui/TipUIMgr.h"

namespace
{

constexpr size_t kNameSize = 32;
constexpr int kAdd = 0;
constexpr int kRemove = 1;
constexpr uint8_t kOffline = 255;

void sendChange(int operation, int64_t userId)
{
    MessageWriter(MsgId::ChangeFriend, 24).i32(8, operation).i64(16, userId).send();
}

} // namespace

void FriendManager::init()
{
    listen(MsgId::FriendList, &FriendManager::_onRespFriendList);
    listen(MsgId::FriendStatus, &FriendManager::_onRespFriendStatus);
}

const FriendInfo* FriendManager::getFriendInfoByIndex(int index) const
{
    if (index < 0 || index >= getFriendCount())
        return nullptr;
    if (m_byIndexStale)
    {
        // The old pointers are dropped unread, as some may point to erased friends. The new ones
        // stay valid while other friends come and go, because a std::map never moves its nodes.
        m_byIndex.clear();
        m_byIndex.reserve(m_friends.size());
        for (const auto& [userId, info] : m_friends)
            m_byIndex.push_back(&info);
        m_byIndexStale = false;
    }
    return m_byIndex[static_cast<size_t>(index)];
}

const FriendInfo* FriendManager::getFriendInfo(int64_t userId) const
{
    const auto found = m_friends.find(userId);
    return found != m_friends.end() ? &found->second : nullptr;
}

std::string FriendManager::getFriendName(int64_t userId) const
{
    const FriendInfo* info = getFriendInfo(userId);
    return info ? info->name : "";
}

void FriendManager::addFriend(int64_t userId)
{
    if (m_friends.contains(userId))
        TipUIMgr::singleton()->showSystemTip("chat_friend_add_fail");
    else
        sendChange(kAdd, userId);
}

void FriendManager::delFriend(int64_t userId)
{
    // The erased friend's pointer is still in the vector, so the flag must be set before anyone
    // looks up a row. An unknown id changes nothing here, yet the request still goes out.
    if (m_friends.erase(userId) != 0)
        m_byIndexStale = true;
    sendChange(kRemove, userId);
}

void FriendManager::reqFriendStatus()
{
    MessageWriter(MsgId::GetFriendStatus, 264).i64(16, GetMainPlayer()->GetUserId()).send();
}

void FriendManager::_onRespFriendList(const MessageReader& msg)
{
    // A list can span several frames. Only the one numbered 1 empties the old list; the others add
    // to it.
    const bool isFirstFrame = msg.u8(5) == 1;
    if (isFirstFrame)
    {
        m_friends.clear();
        m_byIndex.clear();
        m_byIndexStale = false;
    }

    const int count = msg.u8(4);
    for (const MessageReader& record : msg.records(/*first*/ 16, /*size*/ 80, count))
    {
        _addOrUpdate({.userId = record.i64(64),
                      .name = record.text(0, kNameSize),
                      .secondName = record.text(32, kNameSize),
                      .battlePower = record.i32(72),
                      .figure = record.i32(76)});
    }
    if (count != 0)
        ChatUI::singleton()->refreshFriend();
}

void FriendManager::_addOrUpdate(FriendInfo info)
{
    const int64_t userId = info.userId;
    // Must be worked out before the insertion, after which the new id could itself be the last.
    // With friends 5 and 9, id 12 is appended to the vector, while id 7 marks it stale.
    const bool after = m_friends.empty() || userId > m_friends.rbegin()->first;
    // A known id is overwritten in its own node, so its pointer and row stay right. Its online
    // flag falls back to false until the next status reply.
    const auto [entry, added] = m_friends.insert_or_assign(userId, std::move(info));
    if (!added)
        return;
    if (after && !m_byIndexStale)
        m_byIndex.push_back(&entry->second);
    else
        m_byIndexStale = true;
}

void FriendManager::_onRespFriendStatus(const MessageReader& msg)
{
    const int count = msg.i16(6);
    for (const MessageReader& record : msg.records(/*first*/ 16, /*size*/ 16, count))
    {
        // A status for an id that is not in the map is skipped, so this reply never adds a friend.
        if (const auto found = m_friends.find(record.i64(0)); found != m_friends.end())
            found->second.online = record.u8(8) != kOffline;
    }
    if (count > 0)
        ChatUI::singleton()->refreshFriend();
}
