/*
 * Builds captions that take their style from the text table and their words from the bare number,
 * and recolours them for a price that cannot be paid.
 */
#include "ui/text/PriceCaption.h"

#include "data/settings/ClientGlobalManager.h"
#include "ui/layout/Widget.h"

TextInfo priceCaption(const std::string& key, int price)
{
    TextInfo caption = localised(key);
    caption.m_sText = SSString::fromInteger64(price);
    return caption;
}

void paintAsUnaffordable(TextInfo& caption)
{
    const engine::Color3 warning = *ClientGlobalManager::singleton()->getUIStyle();
    // Only the tint changes; the caption keeps its own alpha.
    caption.m_color = {warning.r, warning.g, warning.b, caption.m_color.a};
    caption.m_bHasColor = true;
}

void showColouredPrice(const Widget& label, TextInfo caption, bool cannotPay)
{
    if (cannotPay)
        paintAsUnaffordable(caption);
    else if (!caption.m_bHasColor)
        caption.m_color = {engine::kWhite.r, engine::kWhite.g, engine::kWhite.b, engine::kOpaque};
    // Even the default white is marked as a colour, so that a label that last showed the warning
    // does not keep it.
    caption.m_bHasColor = true;
    label.setText(caption);
}

void showResourcePrice(const Widget& label, int price, bool canPay)
{
    label.format(price).warnIf(false);
    if (!canPay)
        label.setColor(kShortOfResource);
}
