// Shows the account another player's town.
#include "standin/features/BattleRequests.h"
#include "standin/features/Quests.h"
#include "standin/features/city/Town.h"

namespace standin
{
namespace
{
constexpr int kVisit = 1;

class Visits : public Feature
{
public:
    void install() override
    {
        server().feature<BattleRequests>()->onKind(kVisit, std::bind_front(&Visits::showTown, this));
    }

private:
    // The reply goes out first, then the town of the player whose id stands at offset 16 of the
    // request, and last the message that the battle data is ready. The quest advances once all
    // three have been pushed.
    void showTown(const MessageReader& request)
    {
        server().push(MessageWriter(MsgId::BattleReply, 32).i32(4, kVisit).i64(24, /*venue*/ request.i32(24)));
        Town::ofPlayer(request.i64(16)).push(server());
        server().push(MessageWriter(MsgId::BattleDataReady, 20).i32(16, kVisit));
        server().feature<Quests>()->advance(quest_type::kVisits);
    }
};

const Feature::Registration<Visits> registration("visits");
} // namespace
} // namespace standin
