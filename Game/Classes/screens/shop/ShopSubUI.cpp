/*
 * Turns the main dialog's list of rows into a sideways list of columns for the pages, and adds the
 * back button, which reopens the main dialog and closes the page. Cards are made here from the
 * record's frame, and the derived page fills them.
 */
#include "screens/shop/ShopSubUI.h"

#include "Engine/nodes/Control.h"
#include "screens/shop/ShopBuildCell.h"
#include "ui/layout/WidgetKinds.h"

void ShopSubUI::bindController(UIMembers& members)
{
    ShopUI::bindController(members);
    members.onTap("m_pBackButton", [this] {
        ShopUI::singleton()->showUI(true);
        closeUI(true);
    });
}

// The back button takes the place of the title.
void ShopSubUI::initControls()
{
    ShopUI::initControls();
    // Must follow the base call, which hides this layer.
    member("m_pShopBacklayer").show();
    const Widget title = bitmapLabel(member("m_pTextTitle"));
    title.hide();
    if (m_page)
        title.setTextKey(m_page->nameId);
    if (m_list)
        m_list->setDirection(CUIScrollView::Direction::Horizontal);
}

void ShopSubUI::showTapJoyButton()
{
    ofKind<engine::Control>(member("m_pBtnOffer")).hide();
}

ShopCell* ShopSubUI::makeCard()
{
    auto* card = engine::make<ShopBuildCell>(this);
    if (m_page)
        card->init(m_page->frame.c_str());
    return card;
}

void ShopSubUI::fillCard(ShopCell& card, int index)
{
    fillItemCard(static_cast<ShopBuildCell&>(card), index);
}

engine::Size ShopSubUI::lineSize(const engine::Size& card, const engine::Size& view) const
{
    return {card.width, view.height};
}

engine::Point ShopSubUI::cardOrigin(int place, const engine::Size& card, const engine::Size&) const
{
    // Places count downwards but y grows upwards: with two cards of height 100, place 0 gets y 100
    // and place 1 gets y 0.
    const int cardsBelow = cardsPerLine() - 1 - place;
    return {0, card.height * static_cast<float>(cardsBelow)};
}
