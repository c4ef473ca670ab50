// The player's friends.
#include "standin/Server.h"

namespace standin
{
namespace
{
struct Friend
{
    int64_t userId;
    const char* name;
    int battlePower;
};

class Friends : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] { pushList(); });
    }

    void loadScenario(Scenario scenario) override
    {
        if (scenario == Scenario::Veteran)
            m_friends = {{200001, "Maren", 5200}, {200002, "Tobias", 3100}};
    }

private:
    void pushList()
    {
        constexpr size_t kRecordSize = 80;
        MessageWriter list(MsgId::FriendList, 16 + kRecordSize * m_friends.size());
        list.u8(4, m_friends.size()).u8(5, /*first frame*/ 1);
        size_t record = 16;
        for (const Friend& person : m_friends)
        {
            list.text(record, 32, person.name).i64(record + 64, person.userId).i32(record + 72, person.battlePower);
            record += kRecordSize;
        }
        server().push(list);
    }

    std::vector<Friend> m_friends;
};

const Feature::Registration<Friends> registration("friends");
} // namespace
} // namespace standin
