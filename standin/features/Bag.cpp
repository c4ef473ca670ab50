/*
 * Holds the item counts by id and keeps the client's view of them in step. Sales, opened boxes and
 * the script's "item" order all change a count through add, which stops at zero and pushes the new
 * count at once. Loading a scenario writes the map directly and sends nothing; the client gets the
 * whole list from pushItems in the Items phase of login.
 */
#include "standin/features/Bag.h"

#include "data/TableLookup.h"
#include "data/items/ItemConfigMgr.h"
#include "standin/base/ScriptWords.h"

#include "standin/base/Archive.h"
#include "standin/base/Pages.h"

#include <algorithm>
#include <array>
#include <vector>

namespace standin
{
namespace
{
constexpr size_t kEntrySize = 8;

// Item id and count. There are enough shards to summon hero 7, and some of hero 8.
const std::map<int, int> kVeteranItems = {{1, 24},   {2, 3},    {3, 8},    {4, 2},  {101, 12},
                                          {107, 30}, {108, 14}, {202, 20}, {203, 6}};

const Feature::Registration<Bag> registration("bag");
} // namespace

void Bag::install()
{
    server().onRequest(MsgId::SellItem,
                       [this](const MessageReader& request) { sell(request.i32(8), request.i32(12)); });
    server().atLogin(LoginPhase::Items, [this] { pushItems(); });
    server().onOrder("item", "ID COUNT", [this](const Words& words) {
        const std::optional<int64_t> id = words.size() == 2 ? parseNumber(words[0]) : std::nullopt;
        const std::optional<int64_t> count = words.size() == 2 ? parseNumber(words[1]) : std::nullopt;
        if (!id || !count || *count < 0)
            return false;
        // The order names the count to end with, while add takes a difference: with 5 held, "item
        // 3 2" adds -3. The method needs this-> because the local count hides it.
        add(static_cast<int>(*id), static_cast<int>(*count) - this->count(static_cast<int>(*id)));
        return true;
    });
}

void Bag::loadScenario(Scenario scenario)
{
    if (scenario == Scenario::Veteran)
    {
        m_counts = kVeteranItems;
        return;
    }
    for (const auto& [id, amount] : ItemConfigMgr::singleton()->getInitItem())
        m_counts[id] += amount;
}

void Bag::keep(Archive& archive)
{
    archive("counts", m_counts);
}

int Bag::count(int itemId) const
{
    return valueOrZero(findRecord(m_counts, itemId));
}

void Bag::add(int itemId, int amount)
{
    // Holding 2 and adding -5 leaves 0. The entry stays in the map at zero, so pushItems still
    // lists it.
    m_counts[itemId] = std::max(count(itemId) + amount, 0);
    server().push(MessageWriter(MsgId::ItemCount, 12).i32(4, count(itemId)).i32(8, itemId));
}

void Bag::openBox(int itemId)
{
    const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(itemId);
    const BoxConfig* box = item ? ItemConfigMgr::singleton()->getBoxConfig(item->para1) : nullptr;
    // The item's para1 leads to its box. A box that was found implies an item, so item can be read
    // here without a check of its own.
    if (!box || item->type != ItemConfig::Box || count(itemId) < 1)
        return;

    constexpr size_t kRewardsAt = 12;
    constexpr size_t kRewardSize = 12;
    constexpr int kResource = 1;
    constexpr int kItem = 2;
    // Its kind, id and amount; the client shows each frame's rewards.
    std::vector<std::array<int, 3>> rewards;
    for (const NumberValue& drop : box->drops)
        rewards.push_back({kItem, drop.first, drop.second});
    // The ids and the values run in parallel, so there must be at least as many values as ids.
    for (size_t i = 0; i < box->attributeIds.size(); ++i)
        rewards.push_back({kResource, box->attributeIds[i], box->attributeValues[i].first});
    // Each reward takes 12 bytes, kind, id and amount, so the second one starts at 24 and has its
    // amount at 32.
    pushPages(
        server(), {MsgId::BoxOpened, kRewardsAt, kRewardSize}, rewards,
        [](MessageWriter& message, size_t count) { message.i32(8, static_cast<int>(count)); },
        [](MessageWriter& message, size_t at, const std::array<int, 3>& reward) {
            message.i32(at, reward[0]).i32(at + 4, reward[1]).i32(at + 8, reward[2]);
        });

    add(itemId, -1);
    for (const NumberValue& drop : box->drops)
        add(drop.first, drop.second);
    for (size_t i = 0; i < box->attributeIds.size(); ++i)
        server().earn(static_cast<Balance>(box->attributeIds[i]), box->attributeValues[i].first);
}

// As many as there are, at the price of the table.
void Bag::sell(int itemId, int amount)
{
    const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(itemId);
    // Asking for 10 with 3 held sells 3. An amount of zero or less sells nothing.
    const int sold = std::min(amount, count(itemId));
    if (!item || sold <= 0)
        return;
    add(itemId, -sold);
    // An item without a price still leaves the bag, but earns nothing.
    if (item->sale.second > 0)
        server().earn(static_cast<Balance>(item->sale.first), item->sale.second * sold);
}

// As many items as a frame holds in each; the client adds each frame's items to those it has.
void Bag::pushItems()
{
    // An entry holds the count first and then the id, the reverse of the map's order.
    pushPages(
        server(), {MsgId::ItemList, /*first*/ 16, kEntrySize}, m_counts,
        [](MessageWriter& message, size_t count) { message.i32(4, static_cast<int>(count)); },
        [](MessageWriter& message, size_t at, const auto& item) {
            message.i32(at, item.second).i32(at + 4, item.first);
        });
}
} // namespace standin
