// Sells gold, elixir and shields for gems.
#include "Engine/base/Clock.h"
#include "data/GemPrices.h"
#include "data/items/ShopConfigManager.h"
#include "standin/Server.h"
#include "standin/features/Quests.h"
#include "standin/features/city/City.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr std::time_t kHourSeconds = 3600;
constexpr int kShieldRefused = 1;

// Null both when the shop has no shield page and when no shield on it has this id; sellShield
// answers the two alike.
const ShopProtectItemConfig* findShield(int shopId)
{
    const ShopConfig* page = ShopConfigManager::singleton()->getSubShopConfig(ShopConfig::ShieldPage);
    if (!page)
        return nullptr;
    const auto found = std::ranges::find(page->protectItems, shopId, &ShopProtectItemConfig::shopId);
    return found != page->protectItems.end() ? &*found : nullptr;
}

class Shop : public Feature
{
public:
    void install() override
    {
        server().onRequest(MsgId::BuyResource, [this](const MessageReader& request) { sellResource(request); });
        server().onRequest(MsgId::BuyShield, [this](const MessageReader& request) { sellShield(request.i32(16)); });
        server().onRefusal(MsgId::BuyShield, [this](const MessageReader&, int code) { refuseShield(code); });
    }

private:
    // Only what the stores have room for is sold, and charged.
    void sellResource(const MessageReader& request)
    {
        // A 1 in the request means elixir, and any other value means gold.
        const Balance resource = request.i32(8) == 1 ? Balance::Elixir : Balance::Gold;
        const int capacity = server().feature<City>()->capacity(resource);
        // With room for 10000 and 9000 in store, a request for 5000 is cut to 1000. A full store
        // gives zero or less, which the next test turns away before any gems are spent.
        const int amount = std::min(request.i32(12), capacity - server().balance(resource));
        if (amount > 0 && server().spend(Balance::Gems, gem_price::ofResource(amount, capacity)))
        {
            server().earn(resource, amount);
            server().feature<Quests>()->advance(quest_type::kShopVisits);
        }
    }

    // A new shield adds to one that is still running.
    void sellShield(int shopId)
    {
        const ShopProtectItemConfig* shield = findShield(shopId);
        // The shield's parameters are its price in gems, then its length in hours. The null test
        // must come first, as the price is read from the shield.
        if (!shield || !server().spend(Balance::Gems, shield->param.first))
        {
            refuseShield(kShieldRefused);
            return;
        }
        const std::time_t now = engine::Clock::wallSeconds();
        std::time_t& end = account().shieldEnd;
        // Counts from the later of now and the present end, so a lapsed shield, or an end of 0,
        // starts from now. With an hour left, a two-hour shield makes three.
        end = std::max(end, now) + shield->param.second * kHourSeconds;
        server().feature<Quests>()->advance(quest_type::kShopVisits);
        // The client gets the whole time left, including what remained of the old shield: 10800
        // seconds in that example.
        server().push(MessageWriter(MsgId::BuyShieldResult, 16).i32(12, static_cast<int>(end - now)));
    }

    // Serves both sellShield's own refusals and those that arrive through onRefusal. The code goes
    // at offset 4, whereas a sale writes the seconds left at offset 12 of the same message.
    void refuseShield(int code) { server().push(MessageWriter(MsgId::BuyShieldResult, 16).i32(4, code)); }
};

const Feature::Registration<Shop> registration("shop");
} // namespace
} // namespace standin
