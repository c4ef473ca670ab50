#include "screens/shop/CShopHttpData.h"

#include "core/JsonText.h"

#include <cstdlib>
#include <json/json.h>

namespace
{

std::optional<Json::Value> parseJson(const std::string& text)
{
    Json::Value root;
    return parseJsonReply(text, root, "The shop's price list") ? std::optional(root) : std::nullopt;
}

// Of "USD:0.99|EUR:0.89".
SSString priceIn(const std::string& currency, const SSString& prices)
{
    // Entry by entry, with no text made for those passed: all made at once, two million entries took seconds.
    std::string_view rest = prices.empty() ? std::string_view() : prices.view();
    for (bool more = !prices.empty(); more;)
    {
        const size_t bar = rest.find('|');
        const std::string_view entry = rest.substr(0, bar);
        more = bar != std::string_view::npos;
        rest.remove_prefix(more ? bar + 1 : rest.size());
        const size_t colon = entry.find(':');
        if (entry.substr(0, colon) == currency)
            return colon == std::string_view::npos ? std::string() : std::string(entry.substr(colon + 1));
    }
    return prices;
}

CShopHttpData readPackage(const Json::Value& entry, const std::string& currency)
{
    if (!entry.isObject())
        return {};
    // A number or a truth value reads as its text, and a real bonus as its whole part. An array or an object, which
    // the library will not convert, reads as empty or 0.
    const auto text = [&entry](const char* key) {
        const Json::Value& value = entry[key];
        return SSString(value.isConvertibleTo(Json::stringValue) ? value.asString() : std::string());
    };
    const Json::Value& bonus = entry["pc_free_point"];
    return {.pc_id = text("pc_id"),
            .pc_name = text("pc_name"),
            .pc_point = text("pc_point").toInteger(),
            .pc_type = text("pc_type"),
            .pc_flag = text("pc_flag").toInteger(),
            .pc_credit_rate = text("pc_credit_rate"),
            .pcc_price_usd = text("pcc_price_usd"),
            .pcc_price_cfg = priceIn(currency, text("pcc_price_cfg")),
            .pcc_memo = text("pcc_memo"),
            .pc_free_point = bonus.isConvertibleTo(Json::intValue) ? bonus.asInt() : 0,
            .ppc_end_time = std::atoi(text("ppc_end_time").c_str())};
}

} // namespace

std::optional<CShopHttpData::List> CShopHttpData::parseList(const std::string& json, const std::string& currency)
{
    const std::optional<Json::Value> root = parseJson(json);
    // An object with members cannot be read element by element: the list stays as it was.
    if (!root || (root->isObject() && !root->empty()))
        return std::nullopt;

    // Any other valid reply replaces the list; one that is not an array holds no package.
    List packages;
    if (!root->isArray())
        return packages;
    for (const Json::Value& entry : *root)
    {
        const CShopHttpData package = readPackage(entry, currency);
        packages[package.pc_id.toInteger()] = package;
    }
    return packages;
}
