#include "screens/guild/GuildFlagRows.h"

#include "data/social/CorpsConfig.h"
#include "ui/layout/UIMembers.h"
#include "ui/lists/CUITableViewCell.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUISprite.h"

#include <algorithm>
#include <iterator>

namespace guild_flags
{
CUIButton* flagButton(const CorpFlagInfo* flag, engine::Node* reuse, UIMembers& members, std::function<void()> onTap,
                      FlagSize size)
{
    auto* button = dynamic_cast<CUIButton*>(reuse);
    if (!button)
        button = CUIButton::create();
    if (!flag)
        return button;
    if (engine::Sprite* background = button->getBackground())
        CUISprite::initWithFile(background, flag->imageIcon);
    else
    {
        CUISprite* sprite = CUISprite::create();
        CUISprite::initWithFile(sprite, flag->imageIcon);
        if (size == FlagSize::FlagScale)
            sprite->setScale(flag->iconScale);
        button->addBackground(sprite);
    }
    button->setZoomOnTouchDown(true);
    // A recycled button takes the new flag's action only once the old one has gone.
    members.unbind(button);
    members.onTap(button, std::move(onTap));
    return button;
}

CUITableViewCell* fillFlagRow(CUITableViewCell* cell, unsigned row, int cashType, float rowWidth, int perRow,
                              const MakeButton& makeButton)
{
    // Not a copy: each row shown copied every flag of the table.
    const CorpsConfig::FlagMap& flags = CorpsConfig::singleton()->getFlagInfoByCashType(cashType);
    const size_t first = static_cast<size_t>(row) * static_cast<size_t>(std::max(perRow, 0));
    if (!cell || perRow <= 0 || first >= flags.size())
        return cell;
    auto flag = std::next(flags.begin(), static_cast<std::ptrdiff_t>(first));
    int slot = 0;
    for (; slot < perRow && flag != flags.end(); ++slot, ++flag)
    {
        engine::Node* shown = cell->getChildByTag(slot);
        CUIButton* button = makeButton(&flag->second, shown);
        if (!shown)
        {
            const float width = button->getContentSize().width;
            cell->addChild(button, slot, slot);
            button->ignoreAnchorPointForPosition(false);
            button->setAnchorPoint({0, 0});
            button->setPosition(static_cast<float>(slot) * width + (rowWidth - static_cast<float>(perRow) * width) / 2,
                                0);
        }
        button->setVisible(true);
    }
    for (; slot < perRow; ++slot)
    {
        if (engine::Node* left = cell->getChildByTag(slot))
            left->setVisible(false);
    }
    return cell;
}
} // namespace guild_flags
