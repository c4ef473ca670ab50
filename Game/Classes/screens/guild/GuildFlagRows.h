// The guild flags that the founding form and the own-guild screen offer: a flag's button, and a table row of them.
#pragma once

#include <functional>

class CUIButton;
class CUITableViewCell;
class UIMembers;
struct CorpFlagInfo;

namespace engine
{
class Node;
}

namespace guild_flags
{
// How a new button's background shows the flag: at the picture's own size, or scaled by the flag's picture scale.
enum class FlagSize
{
    Picture,
    FlagScale
};

// Shows the flag on `reuse` when that is a button, or on a new one, and binds a tap to `onTap`. Without a flag the
// button is left as it is. A reused background keeps its scale.
CUIButton* flagButton(const CorpFlagInfo* flag, engine::Node* reuse, UIMembers& members, std::function<void()> onTap,
                      FlagSize size);

using MakeButton = std::function<CUIButton*(const CorpFlagInfo* flag, engine::Node* reuse)>;

// Fills the row of flags of that cash type: `perRow` places in a block centred in the row, the buttons of a last,
// short row at the left of that block, and the places beyond the flags hidden.
CUITableViewCell* fillFlagRow(CUITableViewCell* cell, unsigned row, int cashType, float rowWidth, int perRow,
                              const MakeButton& makeButton);
} // namespace guild_flags
