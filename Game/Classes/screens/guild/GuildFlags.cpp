// The own-guild screen's flag layer: the free and the paid flags in rows of buttons, from which the settings take the
// flag that they save.
#include "screens/guild/GuildMainUI.h"

#include "data/social/CorpsConfig.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUISprite.h"

#include <iterator>

namespace
{
// The row's buttons stand side by side, in a block of `perRow` places centred in the row; a last row that is not
// full keeps its buttons at the left of that block.
template <class MakeButton>
CUITableViewCell* fillFlagRow(CUITableViewCell* cell, unsigned row, int cashType, float rowWidth, int perRow,
                              MakeButton makeButton)
{
    const CorpsConfig::FlagMap flags = CorpsConfig::singleton()->getFlagInfoByCashType(cashType);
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
} // namespace

CUIButton* GuildMainUI::createFlagNode(const CorpFlagInfo* flag, engine::Node* node)
{
    auto* button = dynamic_cast<CUIButton*>(node);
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
        sprite->setScale(flag->iconScale);
        button->addBackground(sprite);
    }
    button->setZoomOnTouchDown(true);
    // A recycled button takes the new flag's action only once the old one has gone.
    members().unbind(button);
    members().onTap(button, [this, id = flag->id] { onFlagSelected(id); });
    return button;
}

CUITableViewCell* GuildMainUI::_tableCellFreeFlag(CUITableViewCell* cell, unsigned index)
{
    return fillFlagRow(cell, index, CorpFlagInfo::Free, m_sizeFreeFlagCell.width, m_nFreeFlagsPerRow,
                       [this](const CorpFlagInfo* flag, engine::Node* node) { return createFlagNode(flag, node); });
}

CUITableViewCell* GuildMainUI::_tableCellChargeFlag(CUITableViewCell* cell, unsigned index)
{
    return fillFlagRow(cell, index, CorpFlagInfo::Paid, m_sizeChargeFlagCell.width, m_nChargeFlagsPerRow,
                       [this](const CorpFlagInfo* flag, engine::Node* node) { return createFlagNode(flag, node); });
}

// No control opens the flag layer.
void GuildMainUI::onSelectFlagButtonClicked() {}

void GuildMainUI::onFlagSelected(int flagId)
{
    Widget(m_pLayerFlag).hide();
    Widget(m_pLayerCreate).show();
    const CorpFlagInfo* flag = CorpsConfig::singleton()->getCorpFlagInfoByID(flagId);
    if (!flag)
        return;
    CUISprite::initWithFile(m_pImgFlag, flag->imageIcon);
    m_nSelectedFlagId = flagId;
}
