/*
 * Gives the shop's cards their common base: loading a layout, reporting taps, reading a building's
 * price and showing a page on the main dialog. A tap on the card or on its inner button ends in
 * onCellBtnClicked, which passes m_index to the owner, so whoever fills a card has to set the
 * index. Members that a layout may lack are looked up with optional, and init hides most of the
 * extra ones until a fill shows them.
 */
#include "screens/shop/ShopCell.h"

#include "Engine/nodes/sprites/Sprite.h"
#include "data/city/BuildConfigManager.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/Player.h"
#include "player/PlayerTypes.h"
#include "screens/shop/ShopUI.h"
#include "ui/layout/WidgetKinds.h"

// It is placed by its centre, around which it shrinks under the finger and turns over.
ShopCell::ShopCell(ShopUI* owner) : m_owner(owner)
{
    ignoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
}

bool ShopCell::init(const char* layout)
{
    if (!loadLayout(layout))
        return false;
    optional("m_pTextGiftShop").localiseIfKnown();
    optional("m_pTextLastTime").localiseIfKnown();
    // Hidden by default, so a fill that uses one of these has to show it.
    hideOptional({"m_pTextTip", "m_pTextStonePrice", "m_pTextStoneDel", "m_pTextStonePresent", "m_label_shopname",
                  "m_ImgHotIcon", "m_pTextLastTime"});
    ofKind<engine::Sprite>(optional("m_sprite_b_num")).hide();
    return true;
}

void ShopCell::bindController(UIMembers&)
{
    bindOptional("BtnResourse", [this] { onCellBtnClicked(); });
}

void ShopCell::initForShop(int index, const ShopConfig& page)
{
    m_index = index;
    // A page has neither a resource name nor a price, so both labels go, along with the currency
    // icon.
    for (const char* label : {"m_pTextResourseName", "m_pTextSellValue"})
        bitmapLabel(optional(label)).hide();
    ofKind<engine::Sprite>(optional("m_pImgIconTpye")).hide();
    member("m_label_shopname").setTextKey(page.nameId).show();
    member("m_pTextTip").setTextKey(page.textId).show();
    ofKind<engine::Sprite>(member("m_pImgItemIcon")).setPicture(page.img1);

    // Ornaments count as 0 whatever could be built, so their page has no badge.
    const int onOffer = page.type == ShopConfig::OrnamentPage ? 0 : ShopUI::getAvailableBuilds(page);
    // Also hidden on a card reused from another row, which would otherwise keep that page's count.
    ofKind<engine::Sprite>(member("m_sprite_b_num")).setVisible(onOffer > 0);
    member("m_label_b_num").setNumber(onOffer).setVisible(onOffer > 0);
}

// A finished tap is handled here and not passed on to CUIButton; other events go there unchanged.
void ShopCell::sendActionsForControlEvents(engine::ControlEvent event)
{
    if (event == engine::ControlEvent::TouchUpInside)
        onCellBtnClicked();
    else
        CUIButton::sendActionsForControlEvents(event);
}

void ShopCell::onCellBtnClicked()
{
    m_owner->onCellClicked(m_index);
}

// Takes the first amount that isn't 0, in the order of the list. A level with 0 gold, 200 elixir
// and 5 gems costs 200 elixir, and the gems are ignored.
ShopCell::Cost ShopCell::getUpgradeCost(const BuildConfigLV& level)
{
    for (const Cost cost : {Cost{level.upgradeGold, E_Pay_Gold}, Cost{level.upgradeCrystal, E_Pay_Elixir},
                            Cost{level.upgradeHonor, E_Pay_Honour}, Cost{level.upgradePoint, E_Pay_Gems}})
    {
        if (cost.amount != 0)
            return cost;
    }
    return {0, E_Pay_Gold};
}

// The icon and `price` are set before the comparison, so they hold also when the answer is false.
// Having exactly the price is enough.
bool ShopCell::checkFunds(const BuildConfigLV& level, int& price) const
{
    const Cost cost = getUpgradeCost(level);
    ofKind<engine::Sprite>(member("m_pImgIconTpye"))
        .setPicture(ClientGlobalManager::singleton()->getCurrencyIconPath(cost.type));
    price = cost.amount;
    return GetMainPlayer()->getPlayerResourceByType(cost.type) >= cost.amount;
}

void ShopCell::hideOptional(UIMembers::Names names) const
{
    for (const std::string_view name : names)
        optional(name).hide();
}

// Skips a button that the layout lacks, so one bindController can serve several layouts.
void ShopCell::bindOptional(std::string_view button, const UIMembers::Action& action)
{
    if (optional(button))
        members().onTap(button, action);
}
