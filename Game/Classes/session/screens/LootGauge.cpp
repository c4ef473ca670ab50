/*
 * Keeps the amounts of one resource and animates its labels and bar toward them. The setters write
 * at once, while addLooted rolls from the stored amounts to the new ones.
 */
#include "session/screens/LootGauge.h"

#include "Engine/actions/Actions.h"
#include "session/screens/HudParts.h"
#include "ui/actions/UIChangeValueTo.h"

#include <algorithm>

namespace
{

constexpr float kRollSeconds = 0.7f;
constexpr float kSnapSeconds = 0.1f;

void roll(const Widget& label, int from, int to)
{
    // Stopping the running roll first keeps two from writing to one label. A target of 0 is shown
    // almost at once, without counting down.
    label.stopActions().runAction(to > 0 ? UIChangeValueTo::create(kRollSeconds, from, to)
                                         : UIChangeValueTo::create(kSnapSeconds, to, to));
}

} // namespace

void LootGauge::setLoot(int amount)
{
    m_loot = amount;
    m_members[m_names.loot].setTextKey(m_names.lootKey, amount);
}

void LootGauge::setStock(int amount, int maximum)
{
    m_stock = amount;
    m_maximum = maximum;
    m_members[m_names.maximum].setTextKey(m_names.maximumKey, maximum);
    m_members[m_names.stock].setTextKey(m_names.stockKey, amount);
    if (maximum > 0)
        scaleBar(m_members[m_names.bar], _fullness(), 1);
}

// With 100 to loot, a stock of 90 and a maximum of 100, looting 30 leaves 70 but adds only 10.
void LootGauge::addLooted(int amount)
{
    const int lootLeft = std::max(m_loot - amount, 0);
    roll(m_members[m_names.loot], m_loot, lootLeft);
    m_loot = lootLeft;

    if (m_stock >= m_maximum)
        return;
    const int stock = m_stock + std::min(amount, m_maximum - m_stock);
    roll(m_members[m_names.stock], m_stock, stock);
    m_stock = stock;
    if (m_maximum > 0)
        m_members[m_names.bar].stopActions().runAction(engine::act::scaleTo(kRollSeconds, _fullness(), 1));
}

// A stock above its maximum draws the bar past its track.
float LootGauge::_fullness() const
{
    return std::max(static_cast<float>(m_stock) / static_cast<float>(m_maximum), 0.0f);
}
