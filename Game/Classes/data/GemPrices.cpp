#include "data/GemPrices.h"

#include "core/Saturate.h"

namespace gem_price
{
namespace
{
// Each step of a price keeps its precision, or it would differ from what the server charges.
constexpr float kSecondsPerHour = 3600;
constexpr float kGemsPerHour = 10;
constexpr float kGemsAtHalfDiscount = 500;
constexpr double kMaxTimerDiscount = 0.5;
constexpr double kMaxTrainingDiscount = 0.3;

constexpr float kResourceLot = 2000;
constexpr double kGemsPerLot = 1.5;
constexpr float kFullStoreDiscount = 0.4f;
constexpr float kFullStorePrice = 0.6f;

// The longer the time, the nearer the discount comes to its maximum.
int priceOfTime(int seconds, double maxDiscount)
{
    const float fullPrice = static_cast<float>(seconds) / kSecondsPerHour * kGemsPerHour;
    const float discountShare = fullPrice / (fullPrice + kGemsAtHalfDiscount);
    return saturate<int>(fullPrice * (1.0 - maxDiscount * discountShare) + 1.0);
}
} // namespace

int ofTimer(int seconds)
{
    return priceOfTime(seconds, kMaxTimerDiscount);
}

int ofTraining(int seconds)
{
    return priceOfTime(seconds, kMaxTrainingDiscount);
}

// Cheaper by the lot as the amount nears a full store, and dearer beyond it.
int ofResource(int amount, int capacity)
{
    if (amount == 0)
        return 0;
    const float lots = static_cast<float>(amount) / kResourceLot;
    // A player without a store is priced as one whose store the amount would just fill, not divided by zero.
    const float stores = capacity == 0 ? 1 : static_cast<float>(amount) / static_cast<float>(capacity);
    if (stores <= 1)
        return saturate<int>(lots * (1 - kFullStoreDiscount * stores) * kGemsPerLot + 1.0);
    const int discounted = saturate<int>(lots * kFullStorePrice * kGemsPerLot);
    return saturate<int>(static_cast<float>(discounted) * stores + 1);
}
} // namespace gem_price
