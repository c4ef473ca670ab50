/*
 * Reads expense_gift.xml into three sets of gifts and answers which total-purchase gift a player
 * has reached or comes next. The item lists of all three go through readItems, which tells the
 * kind of an item from the name of its element. The queries treat the order of accuGifts as the
 * order of the steps, so the rows must run from the lowest total to the highest.
 */
#include "data/items/GiftConfigManager.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

#include <algorithm>

namespace
{
GiftItemConfig::Kind giftKind(std::string_view element)
{
    // Built on the first call and then reused. The keys are views of string literals, which last
    // as long as the program.
    static const std::map<std::string_view, GiftItemConfig::Kind> kinds = {
        {"Hero", GiftItemConfig::Hero},
        {"Item", GiftItemConfig::Item},
        {"Attribute", GiftItemConfig::Attribute},
        {"Reaward", GiftItemConfig::Reward},
    };
    const GiftItemConfig::Kind* kind = findRecord(kinds, element);
    return kind ? *kind : GiftItemConfig::None;
}

std::vector<GiftItemConfig> readItems(const TableRow& gift)
{
    std::vector<GiftItemConfig> items;
    for (const TableRow& row : gift.children())
        items.push_back({giftKind(row.name()), row.integer("Id"), row.integer("Num"), row.text("Tid")});
    return items;
}
} // namespace

GiftConfigManager* GiftConfigManager::singleton()
{
    return loadedOnce(&GiftConfigManager::init);
}

void GiftConfigManager::init()
{
    if (!firstExpenseItems.empty())
        return;

    const TableFile file("resource/xml/expense_gift.xml");
    firstExpenseItems = readItems(file.root().child("FirstExpense"));

    const TableRow month = file.root().child("MonthGift");
    monthDays = month.integer("Days");
    monthBuyTime = month.integer("BuyTime");
    monthItems = readItems(month);

    // The guard above looks at the first-purchase items alone. When those are empty the file is
    // read again, and without this the totals would be added a second time.
    accuGifts.clear();
    for (const TableRow& row : file.root().child("TotalExpense").children())
    {
        accuGifts.push_back({
            .totalId = row.integer("TotalID"),
            .expenseGem = row.integer("ExpenseGem"),
            .doubleTime = row.integer("DoubleTime"),
            .giftTid = row.text("GiftTid"),
            .items = readItems(row),
        });
    }
}

const AccuGiftConfig* GiftConfigManager::getAccuGiftConfigByID(int id) const
{
    return findRow(accuGifts, &AccuGiftConfig::totalId, id);
}

bool GiftConfigManager::checkGemAmount(int id, int gems) const
{
    return std::ranges::any_of(
        accuGifts, [=](const AccuGiftConfig& gift) { return gift.totalId == id && gift.expenseGem <= gems; });
}

// An unknown id also counts as having a next gift, as it differs from the last one, so
// getNextAccuGiftConfigID checks that the gift exists too.
bool GiftConfigManager::hasNextRewardInfo(int id) const
{
    return !accuGifts.empty() && accuGifts.back().totalId != id;
}

int GiftConfigManager::getNextAccuGiftConfigID(int id) const
{
    const AccuGiftConfig* gift = getAccuGiftConfigByID(id);
    // Stepping to gift + 1 works because the record lies inside the accuGifts vector and the last
    // id has been ruled out.
    return gift && hasNextRewardInfo(id) ? (gift + 1)->totalId : 0;
}

int GiftConfigManager::getGiftConfigIdByChargeGem(int gems) const
{
    int id = 0;
    for (size_t i = 0; i < accuGifts.size(); ++i)
    {
        // Each step reached overwrites the result, so the highest one wins. With totals 100, 500
        // and 1000 for ids 1, 2 and 3, 600 gems give 2 and then 3; 1000 gems also end at 3, as the
        // index is held at the last row; 50 gems leave 0.
        if (accuGifts[i].expenseGem <= gems)
            id = accuGifts[std::min(i + 1, accuGifts.size() - 1)].totalId;
    }
    return id;
}
