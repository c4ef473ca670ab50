// The web service's price list of gem packages, and the store's word that one has been paid for.
#include "standin/features/shop/Payments.h"

#include "Engine/base/Clock.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/features/Quests.h"
#include "standin/features/shop/Gifts.h"

#include <algorithm>
#include <json/json.h>

namespace standin
{
namespace
{
constexpr std::time_t kOfferSeconds = 2 * 24 * 3600;
constexpr int kHotFlag = 3;
constexpr int kGiftFlag = 7;

// The gems exclude the bonus, and the prices are bare amounts without a currency sign. The list
// below uses designated initializers, which must follow the order of these fields, so moving one
// means reordering the entries as well.
struct Product
{
    std::string id;
    std::string name;
    int gems;
    std::string usd;
    std::string eur;
    int bonus = 0;
    int flag = 0;
    std::string memo = {};
    bool isTimedOffer = false;
    bool isMonthCard = false;
};

// Built on the first call and unchanged afterwards, so iterators into it stay valid. The web price
// list, the store's offer and the crediting all read this one list, which keeps their amounts in
// step.
const std::vector<Product>& products()
{
    static const std::vector<Product> list = {
        {.id = "1", .name = "Handful of gems", .gems = 100, .usd = "0.99", .eur = "1.09"},
        {.id = "2",
         .name = "Pouch of gems",
         .gems = 500,
         .usd = "4.49",
         .eur = "4.99",
         .bonus = 50,
         .flag = kHotFlag,
         .memo = "10% more gems",
         .isTimedOffer = true},
        {.id = "3", .name = "Chest of gems", .gems = 1200, .usd = "9.99", .eur = "10.99"},
        {.id = "4",
         .name = "Hoard of gems",
         .gems = 2500,
         .usd = "19.99",
         .eur = "21.99",
         .bonus = 500,
         .flag = kGiftFlag,
         .memo = "Best value"},
        {.id = "5",
         .name = "Monthly card",
         .gems = 300,
         .usd = "3.99",
         .eur = "4.49",
         .memo = "And 50 gems a day for 30 days",
         .isMonthCard = true},
    };
    return list;
}

class Payments : public Feature
{
public:
    void install() override
    {
        server().publishUrl("CashShopUrl", "/prices?user={1}");
        server().onWeb("/prices", [this](const WebRequest&) { return priceList(); });
        // The count is tested before the words are indexed, so an order with too few or too many
        // words yields false and credits nothing.
        server().onOrder("paid", "PRODUCT ACCOUNT",
                         [this](const Words& words) { return words.size() == 2 && credit(words[0], words[1]); });
    }

    // A single end serves every product marked as a timed offer: two days after the scenario is
    // loaded.
    void loadScenario(Scenario) override { m_offerEnd = engine::Clock::wallSeconds() + kOfferSeconds; }

    void keep(Archive& archive) override { archive("offerEnd", m_offerEnd); }

private:
    WebReply priceList() const
    {
        Json::Value list(Json::arrayValue);
        for (const Product& product : products())
            list.append(describe(product));
        return {Json::writeString(Json::StreamWriterBuilder(), list)};
    }

    // All but the bonus are texts.
    Json::Value describe(const Product& product) const
    {
        Json::Value entry;
        entry["pc_id"] = product.id;
        entry["pc_name"] = product.name;
        // Numbers are turned into strings here, while the bonus below stays a JSON number.
        entry["pc_point"] = std::to_string(product.gems);
        entry["pc_free_point"] = product.bonus;
        entry["pc_flag"] = std::to_string(product.flag);
        entry["pcc_price_usd"] = product.usd;
        // Both currencies share one text, such as "USD:4.49|EUR:4.99" for product 2.
        entry["pcc_price_cfg"] = "USD:" + product.usd + "|EUR:" + product.eur;
        entry["pcc_memo"] = product.memo;
        // A product without a timed offer gets "0" as its end.
        entry["ppc_end_time"] = std::to_string(product.isTimedOffer ? m_offerEnd : 0);
        return entry;
    }

    // Both checks come before anything is given, so an unknown product or another account's id
    // changes nothing. The ids are compared as texts, so an account id with a leading zero doesn't
    // match.
    bool credit(const std::string& productId, const std::string& accountId)
    {
        const auto product = std::ranges::find(products(), productId, &Product::id);
        if (product == products().end() || accountId != std::to_string(account().userId))
            return false;
        // The ladder counts the gems that the package gives, its bonus among them.
        server().earn(Balance::Gems, product->gems + product->bonus);
        // Takes the same sum as the balance did: 550 for product 2, made of 500 gems and a bonus
        // of 50. The monthly card gives its 300 gems at once and starts its days through the flag.
        server().feature<Gifts>()->recordPayment(product->gems + product->bonus, product->isMonthCard);
        server().feature<Quests>()->advance(quest_type::kGemPurchases);
        return true;
    }

    std::time_t m_offerEnd = 0;
};

const Feature::Registration<Payments> registration("payments");
} // namespace

// Only looks the product up; the gems are given later, by credit. Product 2 yields 550 gems at
// "$4.49", the bonus already added, which matches what credit pays out.
std::optional<StoreOffer> storeOffer(const std::string& productId)
{
    const auto product = std::ranges::find(products(), productId, &Product::id);
    if (product == products().end())
        return std::nullopt;
    return StoreOffer{.name = product->name, .gems = product->gems + product->bonus, .price = "$" + product->usd};
}
} // namespace standin
