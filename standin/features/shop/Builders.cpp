// Hires out more builders, for gems.
#include "data/city/BuildConfigManager.h"
#include "standin/Server.h"
#include "standin/features/Quests.h"

namespace standin
{
namespace
{
class Builders : public Feature
{
public:
    void install() override
    {
        server().onRequest(MsgId::AddBuildingQueue, [this](const MessageReader&) { hireBuilder(); });
    }

private:
    void hireBuilder()
    {
        // The list holds the price of the next builder at the index of the present count, so its
        // length is also the limit. With three prices and two builders, prices[2] is charged and
        // the count becomes three. The size test must stay first, since it guards the index.
        const std::vector<int>& prices = BuildConfigManager::singleton()->getBuildQueueCost();
        // A reference, so the increment below changes the account itself.
        uint8_t& builders = account().builders;
        if (builders >= prices.size() || !server().spend(Balance::Gems, prices[builders]))
            return;
        ++builders;
        server().push(MessageWriter(MsgId::AddBuildingQueueResult, 5).u8(4, builders));
        server().feature<Quests>()->advance(quest_type::kShopVisits);
    }
};

const Feature::Registration<Builders> registration("builders");
} // namespace
} // namespace standin
