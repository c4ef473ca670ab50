// Prices on buttons and labels, and how they look when the player cannot pay them.
#pragma once

#include "Engine/base/Color.h"
#include "ui/text/Localised.h"

class Widget;

// A gold, elixir or force price that the player cannot pay.
inline constexpr engine::Color3 kShortOfResource{220, 82, 32};

// The price, in the style of the key.
TextInfo priceCaption(const std::string& key, int price);
// For a price in gems.
void paintAsUnaffordable(TextInfo& caption);
// Shows the caption always coloured: in the warning colour, or in its own, or else white.
void showColouredPrice(const Widget& label, TextInfo caption, bool cannotPay);
// For a price in gold, elixir or force: fills the label's own key with it.
void showResourcePrice(const Widget& label, int price, bool canPay);
