// The player's friends, whom the player adds and removes from the chat.
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/features/social/People.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr size_t kNameSize = 32;
constexpr size_t kListRecordSize = 80;
constexpr size_t kListRecordsPerFrame = 12; // Within the 1024 bytes of a frame.
// The list goes out with the newest friends, as a server pages a long one: the client takes one frame's message a
// frame, so that 100,000 friends would keep coming for three and a half minutes.
constexpr size_t kFriendsListed = 120;
constexpr size_t kStatusRecordSize = 16;
constexpr size_t kMaxStatusRecords = (1024 - 16) / kStatusRecordSize;
constexpr int kAdd = 0;
constexpr int kRemove = 1;
constexpr uint8_t kOnline = 1;
constexpr uint8_t kOffline = 255;

class Friends : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] { pushList(); });
        server().onRequest(MsgId::ChangeFriend, std::bind_front(&Friends::change, this));
        server().onRequest(MsgId::GetFriendStatus, [this](const MessageReader&) { pushStatus(); });
    }

    void loadScenario(Scenario scenario) override
    {
        if (scenario == Scenario::Veteran)
            m_friends = {200001, 200002};
    }

    void keep(Archive& archive) override { archive("friends", m_friends); }

private:
    // A friend added is named in a tip, as the list alone would change without a word.
    void change(const MessageReader& request)
    {
        const int64_t userId = request.i64(16);
        const bool isAdded = request.i32(8) == kAdd && userId != account().userId &&
                             std::ranges::find(m_friends, userId) == m_friends.end();
        if (isAdded)
            m_friends.push_back(userId);
        else if (request.i32(8) == kRemove)
            std::erase(m_friends, userId);
        else
            return;
        pushList();
        if (isAdded)
            server().tell("chat_friend_added", {personOf(userId).name});
    }

    // The first frame says that the list starts anew.
    void pushList()
    {
        const size_t start = m_friends.size() - std::min(m_friends.size(), kFriendsListed);
        size_t first = start;
        do
        {
            const size_t count = std::min(kListRecordsPerFrame, m_friends.size() - first);
            MessageWriter list(MsgId::FriendList, 16 + kListRecordSize * count);
            list.u8(4, static_cast<uint8_t>(count)).u8(5, first == start ? 1 : 0);
            for (size_t index = 0; index < count; ++index)
            {
                const Person person = personOf(m_friends[first + index]);
                const size_t record = 16 + kListRecordSize * index;
                list.text(record, kNameSize, person.name).i64(record + 64, person.userId);
                list.i32(record + 72, person.battlePower);
            }
            server().push(list);
            first += count;
        } while (first < m_friends.size());
    }

    void pushStatus()
    {
        const size_t count = std::min(m_friends.size(), kMaxStatusRecords);
        MessageWriter status(MsgId::FriendStatus, 16 + kStatusRecordSize * count);
        status.i16(6, static_cast<int16_t>(count));
        for (size_t index = 0; index < count; ++index)
        {
            const Person person = personOf(m_friends[index]);
            const size_t record = 16 + kStatusRecordSize * index;
            status.i64(record, person.userId).u8(record + 8, person.online ? kOnline : kOffline);
        }
        server().push(status);
    }

    std::vector<int64_t> m_friends;
};

const Feature::Registration<Friends> registration("friends");
} // namespace
} // namespace standin
