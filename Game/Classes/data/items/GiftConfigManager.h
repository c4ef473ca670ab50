// The gifts for buying gems: the first purchase's, the monthly one and those for totals reached (expense_gift.xml).
#pragma once

#include <string>
#include <vector>

struct GiftItemConfig
{
    enum Kind
    {
        None = 0,
        Hero = 1,
        Item = 2,
        Attribute = 3,
        Reward = 4,
    };

    Kind kind = None;
    int id = 0;
    int num = 0;
    std::string tid;
};

struct AccuGiftConfig
{
    int totalId = 0;
    int expenseGem = 0; // the gems bought that earn it
    int doubleTime = 0;
    std::string giftTid;
    std::vector<GiftItemConfig> items;
};

class GiftConfigManager
{
public:
    static GiftConfigManager* singleton();
    void init();

    const AccuGiftConfig* getAccuGiftConfigByID(int id) const;
    const AccuGiftConfig* getAccuGiftConfigInfo(int id) const { return getAccuGiftConfigByID(id); }
    bool checkGemAmount(int id, int gems) const;
    bool hasNextRewardInfo(int id) const;
    int getNextAccuGiftConfigID(int id) const;
    // The gift after the last one earned, or that one when it is the last of all; 0 when none is earned.
    int getGiftConfigIdByChargeGem(int gems) const;

    std::vector<GiftItemConfig> firstExpenseItems;
    int monthDays = 0;
    int monthBuyTime = 0;
    std::vector<GiftItemConfig> monthItems;
    std::vector<AccuGiftConfig> accuGifts;
};
