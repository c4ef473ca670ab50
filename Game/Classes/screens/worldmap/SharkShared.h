// What the three extort screens have in common: the look of a venue's shard, the two purchases for gems, their hints
// and the tutorial's pointer into their grids.
#pragma once

#include "ui/layout/UIMembers.h"

#include <functional>
#include <string_view>

class CUITableView;

// The shard's icon, and a frame in the colour of its hero's type when the hero is known. An unknown item changes
// nothing.
void showShard(int itemId, const Widget& icon, const Widget& frame);

// Both ask in the gem box and send their request only once the player confirms with enough gems. When he is short of
// gems, the box has opened the shop, and the caller's screens close.
void buyExtortTimes(const std::function<void()>& onShortOfGems);
// Nothing happens for a venue without an elite copy, or without a price for its next attempt.
void buyVenueAttempt(int venueId, const std::function<void()>& onShortOfGems);

// A touch on the area shows the hint whose key the hint layer carries as "tid".
void bindHoverHint(const UIMembers& members, std::string_view area, std::string_view hint);

// Item `index` of a grid of `perRow` items a row, for the tutorial: both nodes are the list's container, and the point
// is the item's centre in it. False when the item is not in view.
bool pointAtGridItem(const CUITableView* table, int perRow, int index, engine::Node*& node, engine::Node*& parent,
                     float& x, float& y);
