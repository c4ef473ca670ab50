// What the token shop, its goods and its purchase box know of the two shelves: which tokens pay for each, and the box
// that tells a player who is short of them.
#pragma once

#include <functional>
#include <string>

struct TokenItemInfo;

namespace token_shelf
{
// The player's resource type of the shelf's tokens, which is also the id of their common icon; 0 for no shelf.
int resourceOf(int shelf);
// The key of the short-of-tokens text; empty for no shelf.
std::string tipKeyOf(int shelf);
// The player's tokens of that resource type.
int owned(int resourceType);
// The picture of that resource, or empty.
std::string iconOf(int resourceType);
// The good, if it exists and the item table has its item.
const TokenItemInfo* goodAt(int shelf, int index);

// Asks whether to go and earn tokens; confirming runs the function. The token's name fills {1}, and with
// `nameTwice` also {2}.
void showShortOfTokens(int shelf, int iconId, bool nameTwice, const std::function<void()>& onConfirm);
} // namespace token_shelf
