#include "standin/features/Bag.h"

#include "data/TableLookup.h"
#include "data/items/ItemConfigMgr.h"
#include "standin/base/ScriptWords.h"

#include <algorithm>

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
    server().atLogin(LoginPhase::Features, [this] { pushItems(); });
    server().onOrder("item", "ID COUNT", [this](const Words& words) {
        const std::optional<int64_t> id = words.size() == 2 ? parseNumber(words[0]) : std::nullopt;
        const std::optional<int64_t> count = words.size() == 2 ? parseNumber(words[1]) : std::nullopt;
        if (!id || !count || *count < 0)
            return false;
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

int Bag::count(int itemId) const
{
    return valueOrZero(findRecord(m_counts, itemId));
}

void Bag::add(int itemId, int amount)
{
    m_counts[itemId] = std::max(count(itemId) + amount, 0);
    server().push(MessageWriter(MsgId::ItemCount, 12).i32(4, count(itemId)).i32(8, itemId));
}

void Bag::pushItems()
{
    size_t offset = 16;
    MessageWriter message(MsgId::ItemList, offset + m_counts.size() * kEntrySize);
    message.i32(4, static_cast<int>(m_counts.size()));
    for (const auto& [id, amount] : m_counts)
    {
        message.i32(offset, amount).i32(offset + 4, id);
        offset += kEntrySize;
    }
    server().push(message);
}
} // namespace standin
