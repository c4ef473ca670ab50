// The player's friends and whether they are online. A new login does not reset it; the server sends the list again.
#pragma once

#include "player/DataManager.h"

#include <vector>

struct FriendInfo
{
    int64_t userId = 0;
    std::string name;
    std::string secondName;
    int battlePower = 0;
    int figure = 0;
    bool online = false; // False until a status reply says otherwise.
};

class FriendManager : public DataManager<FriendManager>
{
public:
    void init();

    int getFriendCount() const { return static_cast<int>(m_friends.size()); }
    // In the order of their user ids. Both give null when there is no such friend.
    const FriendInfo* getFriendInfoByIndex(int index) const;
    const FriendInfo* getFriendInfo(int64_t userId) const;
    std::string getFriendName(int64_t userId) const;

    // A friend joins the list when the server sends it again, but leaves it at once.
    void addFriend(int64_t userId);
    void delFriend(int64_t userId);
    void reqFriendStatus();

private:
    void _onRespFriendList(const MessageReader& msg);
    void _onRespFriendStatus(const MessageReader& msg);
    void _addOrUpdate(FriendInfo info);

    std::map<int64_t, FriendInfo> m_friends;
    // The friends in the map's order, for a row's lookup without a walk of the map. A friend added after the last one
    // joins its end; any other change of who is listed has it made again at the next lookup.
    mutable std::vector<const FriendInfo*> m_byIndex;
    mutable bool m_byIndexStale = false;
};
