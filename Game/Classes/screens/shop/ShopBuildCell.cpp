/*
 * Fills the shop's reusable card for a building or a protect item, and turns a building's card
 * over. A fill starts by storing the index, which the card later hands to its owner on a tap or a
 * flip. For a building, the price and its currency icon come from checkFunds, and the lock comes
 * from ShopBuildSubUI::checkBuildCount, which the page asks again on a tap. Looks change through
 * members found by name, and a layout may lack the ones that are looked up with optional.
 */
#include "screens/shop/ShopBuildCell.h"

#include "Engine/actions/Actions.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "city/dialogs/BuildingPicture.h"
#include "core/Helpers.h"
#include "screens/shop/BuildAllowance.h"
#include "screens/shop/ShopBuildSubUI.h"
#include "ui/layout/WidgetKinds.h"
#include "ui/widgets/CUISprite.h"

namespace
{

constexpr const char* kPriceKey = "t_shop_item_cost";
constexpr const char* kUnaffordablePriceKey = "t_shop_item_cost_red";

// One half of the turn: 0.3 seconds to narrow and 0.3 to widen, so 0.6 in all.
constexpr float kHalfFlipSeconds = 0.3f;
constexpr float kFlipEaseRate = 3;

// The table's own red style wins. Without it the normal price style is copied and its red channel
// raised to 255, while green and blue stay: (90, 60, 30) becomes (255, 60, 30). With neither style
// there is nothing to return, and the caller leaves the label alone.
std::optional<TextInfo> unaffordableStyle(const TextInfo* priceStyle)
{
    if (const TextInfo* own = TextConfigManager::singleton()->findConfig(kUnaffordablePriceKey))
        return *own;
    if (!priceStyle)
        return std::nullopt;
    TextInfo reddened = *priceStyle;
    reddened.m_color.r = UINT8_MAX;
    return reddened;
}

// A label whose layout names no pattern of the text table keeps what its layout shows.
template <class... Arguments>
void formatIfKnown(const Widget& label, const Arguments&... arguments)
{
    if (label && TextConfigManager::singleton()->findConfig(label.ownKey()))
        label.format(arguments...);
}

} // namespace

bool ShopBuildCell::init(const char* layout)
{
    // The layout has to be loaded first, because the lines below look up its members.
    if (!ShopCell::init(layout))
        return false;
    ofKind<engine::Sprite>(optional("m_pImgbackground")).show();
    optional("m_pImgbackgroundgray").hide();
    return true;
}

void ShopBuildCell::bindController(UIMembers& members)
{
    // A tap on the build button ends in the same handler as a tap on the card itself. The info
    // button and the back both call doFlip, so one turns the card over and the other turns it
    // back.
    ShopCell::bindController(members);
    bindOptional("m_pBtnBuild", [this] { onCellBtnClicked(); });
    bindOptional("m_pBtnInfo", [this] { doFlip(); });
    bindOptional("m_pLayerInfo", [this] { doFlip(); });
    optional("m_pShop_Btn_Buy").localiseIfKnown();
}

void ShopBuildCell::initForBuild(int index, bool front, const BuildConfigLV& level, const BuildConfigLV& townHall)
{
    m_index = index;
    m_showsBack = !front;
    // It may have been in the middle of a flip.
    stopAllActions();
    // A flip that was stopped halfway leaves the card narrowed, for example to 0.4 of its width.
    // The side is set directly too, because the stopped sequence may not have reached its own call
    // of _showSide.
    setScale(1);
    _showSide(front);

    const BuildConfig& building = *level.building;
    member("m_pTextBuildingName").setText(textOf(building.nameId));
    member("m_pTextBuildingInfo").setText(textOf(building.textId));
    formatIfKnown(member("m_pTextBuildingValue"), build_allowance::built(building.id),
                  build_allowance::allowed(building.id, townHall));
    formatIfKnown(member("m_pTextBuildingTime"), FormateTime(level.upgradeTime, E_FormateTime_Second));
    optional("m_pImgBubble").hide();
    _showBuildingCost(level);
    _showBuilding(level);
}

void ShopBuildCell::_showBuildingCost(const BuildConfigLV& level)
{
    ofKind<engine::Sprite>(member("m_pImgIconTpye")).show();
    int amount = 0;
    // checkFunds sets the icon and fills in the amount whatever it returns, so the price is known
    // in both branches. At a price of 500, a player with 500 gets the normal style and one with
    // 499 the red one.
    const bool affordable = checkFunds(level, amount);
    const SSString price = SSString::fromInteger64(amount);
    if (affordable)
    {
        _showPrice(price);
    }
    else if (std::optional<TextInfo> caption = unaffordableStyle(_priceStyle()))
    {
        caption->m_sText = price;
        _costLabel().setText(*caption);
    }
}

// The model, which is grey and locked while no more of them may be built.
void ShopBuildCell::_showBuilding(const BuildConfigLV& level)
{
    // Starts as null because checkBuildCount leaves it alone on several paths, such as success for
    // an ordinary building or a city without a town hall. The tip is then hidden, even if the card
    // is locked.
    const TextInfo* reason = nullptr;
    const bool locked = !ShopBuildSubUI::checkBuildCount(&level, &reason, "");
    member("m_pImgLock").setVisible(locked);
    member("m_pTextTip").setVisible(reason != nullptr);
    if (reason)
        member("m_pTextTip").setText(*reason);

    // The background is a sprite; a nine-slice under its name stays as its layout draws it.
    const Widget background = ofKind<engine::Sprite>(member("m_pImgbackground"));
    // A layout with a separate grey background swaps the two pictures. Without one, the single
    // background is greyed, or given its colour back when a reused card is no longer locked.
    if (optional("m_pImgbackgroundgray").setVisible(locked))
        background.setVisible(!locked);
    else
        background.setGray(locked);

    const Widget model = member("m_pNodeBuildingModel");
    showBuildingPicture(model, &level);
    if (locked)
        model.setGray(true);
}

// Narrows the card to nothing, swaps the sides while it can't be seen, and widens it again.
// m_showsBack changes at once, so a tap during the turn aims for the opposite side; the target is
// therefore captured by value. The owner is told so that it can note the side for the next fill of
// this index.
void ShopBuildCell::doFlip()
{
    using namespace engine::act;
    const bool toFront = m_showsBack;
    m_showsBack = !m_showsBack;
    runAction(
        sequence({easeIn(scaleTo(kHalfFlipSeconds, 0, 1), kFlipEaseRate), call([this, toFront] { _showSide(toFront); }),
                  easeOut(scaleTo(kHalfFlipSeconds, 1, 1), kFlipEaseRate)}));
    m_owner->onCellInfoClicked(m_index);
}

// Changes visibility and not m_showsBack, which initForBuild and doFlip keep themselves.
void ShopBuildCell::_showSide(bool front)
{
    member("m_pLayerNormal").setVisible(front);
    // The back is a button, which turns the card over; a node of another kind under its name is not the back.
    if (const Widget back = member("m_pLayerInfo"); back.as<CUIButton>())
        back.setVisible(!front);
}

void ShopBuildCell::initForProtect(int index, const ShopProtectItemConfig& item)
{
    m_index = index;
    // Hides what belongs to a building, including the info button and the back, so this card has
    // one side.
    hideOptional({"m_pTextBubbleValue", "m_pTextBuildingValue", "m_pTextBuildingTime", "m_pImgLock", "m_pImgBubble",
                  "m_pLayerInfo", "m_pBtnInfo"});
    member("m_pTextBuildingName").setText(textOf(item.nameId));
    // Replaced rather than added: a recycled card would pile up the icons of the shields it showed before.
    member("m_pNodeBuildingModel").setContent(CUISprite::create(item.icon));
    member("m_pTextTip").setTextKey(item.textId).show();
    ofKind<engine::Sprite>(member("m_pImgIconTpye")).setPicture(ShopUI::kGemIcon);
    _showPrice(SSString::fromInteger64(/*gems*/ item.param.first));
}

const TextInfo* ShopBuildCell::_priceStyle()
{
    return TextConfigManager::singleton()->tryGetConfig(kPriceKey);
}

// Layouts name their price label in one of two ways, and the building's name is tried first.
Widget ShopBuildCell::_costLabel() const
{
    const Widget label = bitmapLabel(optional("m_pTextBuildingCost"));
    return label ? label : bitmapLabel(member("m_pTextSellValue"));
}

// Copies the style, since the table's entry has to keep its own text, and returns the label so
// that the caller can mark it. Without a style the label keeps its text but is still returned.
Widget ShopBuildCell::_showPrice(const SSString& price)
{
    const Widget label = _costLabel();
    if (const TextInfo* style = _priceStyle())
    {
        TextInfo caption = *style;
        caption.m_sText = price;
        label.setText(caption);
    }
    return label;
}
