// A gem package as the web service's price list describes it. The fields are named after the list's JSON keys.
#pragma once

#include "core/SSString.h"

#include <map>
#include <optional>

class CShopHttpData
{
public:
    using List = std::map<int, CShopHttpData>; // By the value of pc_id.

    static constexpr int kHotFlag = 3;
    static constexpr int kGiftFlag = 7;

    // Nothing for a text that is not JSON or for an object with members, and no package for other JSON that is not
    // an array. A number where a text is expected reads as its text; an array or an object as empty or zero.
    static std::optional<List> parseList(const std::string& json, const std::string& currency);

    SSString pc_id;
    SSString pc_name;
    int pc_point = 0; // Gems.
    SSString pc_type;
    int pc_flag = 0;
    SSString pc_credit_rate;
    SSString pcc_price_usd;
    SSString pcc_price_cfg; // The price in the shop's currency; if it has none, all prices as they came.
    SSString pcc_memo;
    int pc_free_point = 0; // Gems on top.
    int ppc_end_time = 0;  // Of the offer, in server time.
};
