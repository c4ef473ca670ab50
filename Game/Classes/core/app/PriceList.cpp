#include "core/app/PriceList.h"

#include "Engine/io/HttpClient.h"
#include "core/JsonText.h"
#include "core/SSString.h"
#include "data/legacy/StaticDB.h"

#include <cstdlib>
#include <json/json.h>

namespace
{
// "USD:1.99|EUR:2.49"
std::vector<float> readPrices(const SSString& text)
{
    std::vector<float> prices;
    text.splitTo(
        [&prices](const SSString& entry) {
            // A price is an entry of one colon, found with no text made for each part: split whole, an entry of two
            // million colons took seconds.
            const std::string_view text = entry.view();
            const size_t colon = text.find(':');
            if (colon != std::string_view::npos && text.find(':', colon + 1) == std::string_view::npos)
                prices.push_back(std::strtof(entry.c_str() + colon + 1, nullptr));
        },
        '|');
    return prices;
}

// The service sends most numbers as texts.
T_CashShopInfo readProduct(const Json::Value& entry)
{
    const auto integer = [&entry](const char* key) { return std::atoi(entry[key].asString().c_str()); };
    return {.id = integer("pc_id"),
            .name = entry["pc_name"].asString(),
            .point = integer("pc_point"),
            .flag = static_cast<std::uint8_t>(integer("pc_flag")),
            .freePoint = entry["pc_free_point"].asInt(),
            .priceUsd = std::strtof(entry["pcc_price_usd"].asString().c_str(), nullptr),
            .prices = readPrices(entry["pcc_price_cfg"].asString())};
}

std::vector<T_CashShopInfo> readProducts(const std::string& json)
{
    try
    {
        Json::Value root;
        if (!parseJsonReply(json, root, "The price list"))
            return {};
        std::vector<T_CashShopInfo> products;
        for (const Json::Value& entry : root)
            products.push_back(readProduct(entry));
        return products;
    }
    catch (const Json::Exception&)
    {
        // The library's answer to a value of another type than asked for.
        return {};
    }
}

void storeProducts(const engine::HttpResponse& response)
{
    if (!response.succeeded)
        return;
    for (const T_CashShopInfo& product : readProducts(response.body))
        StaticDB::singleton()->AddCashShopInfo(product);
}
} // namespace

void requestPriceList(const std::string& url)
{
    engine::HttpClient::shared().send({.url = url, .onComplete = storeProducts});
}
