// What the phone's store tells of a gem package of the price list before it takes the money.
#pragma once

#include <optional>
#include <string>

namespace standin
{
struct StoreOffer
{
    std::string name;
    // With the bonus.
    int gems = 0;
    // In dollars, as "$4.49".
    std::string price;
};

// Nothing for a product that the price list does not hold.
std::optional<StoreOffer> storeOffer(const std::string& productId);
} // namespace standin
