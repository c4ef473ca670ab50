/*
 * Shows the shop's pages as a list of cards and opens the one that is tapped, and supplies the
 * list handling that the pages inherit. initControls makes the list and initData loads it; the
 * table then asks back for the number of lines, their size and their cells. A new cell gets its
 * cards once, and a reused one is only filled again. The virtual methods for counting, making,
 * filling and placing cards let a page change its content and layout without changing that path.
 */
#include "screens/shop/ShopUI.h"

#include "Engine/nodes/Control.h"
#include "core/UrlFormat.h"
#include "core/app/CGlobalControl.h"
#include "data/settings/UrlConfig.h"
#include "platform/OpenUrl.h"
#include "platform/account/AuthManager.h"
#include "player/Player.h"
#include "screens/shop/BuildAllowance.h"
#include "screens/shop/ShopBuildSubUI.h"
#include "screens/shop/ShopCell.h"
#include "screens/shop/ShopCurrencySubUI.h"
#include "screens/shop/ShopProtectSubUI.h"
#include "ui/UIHelpers.h"
#include "ui/layout/WidgetKinds.h"
#include "ui/widgets/CUIButton.h"

namespace
{

constexpr const char* kPageCardLayout = "ui/shop_item_cell.ccbi";
constexpr int kPagesPerRow = 2;
constexpr size_t kLongestSupportUrl = 511;

// Where the tutorial's arrow points, as shares of a card's size.
constexpr engine::Point kArrowOnPageCard{0.8f, 0.4f};
constexpr engine::Point kArrowOnItemCard{0.5f, 0.5f};

const std::vector<ShopConfig>& pages()
{
    return ShopConfigManager::singleton()->getPages();
}

// A shortcut has no page record of its own to look up here: it maps to the full page, and other
// types pass unchanged.
ShopConfig::eShopType recordTypeOf(ShopConfig::eShopType type)
{
    if (type == ShopConfig::GemPageShortcut)
        return ShopConfig::GemPage;
    return type == ShopConfig::ResourcePageShortcut ? ShopConfig::ResourcePage : type;
}

} // namespace

void ShopUI::showSubShop(ShopConfig::eShopType type, bool immediately)
{
    const ShopConfig::eShopType recordType = recordTypeOf(type);
    const ShopConfig* page = ShopConfigManager::singleton()->getSubShopConfig(recordType);
    if (!page)
        return;

    switch (recordType)
    {
    case ShopConfig::EconomyPage:
    case ShopConfig::ArmyPage:
    case ShopConfig::DefencePage:
    case ShopConfig::OrnamentPage:
        ShopBuildSubUI::singleton()->show(*page, immediately);
        break;
    case ShopConfig::GemPage:
    case ShopConfig::ResourcePage:
        // Passes the type as asked for, not recordType, because a shortcut lists only part of the
        // shared record.
        ShopCurrencySubUI::singleton()->init(*page, type);
        ShopCurrencySubUI::singleton()->showUI(immediately);
        break;
    case ShopConfig::ShieldPage:
        ShopProtectSubUI::singleton()->init(*page);
        ShopProtectSubUI::singleton()->showUI(immediately);
        break;
    default:
        break;
    }
}

int ShopUI::getAvailableBuilds(const ShopConfig& page)
{
    const BuildConfigLV* townHall = build_allowance::townHallLevel();
    // The limits come from the town hall's level, so without one there is no room to count.
    if (!townHall)
        return 0;

    int count = 0;
    for (const ShopBuildingItemConfig& item : page.buildingItems)
    {
        // A trophy counts only as the building page offers it, so no season rank earns none.
        if (!build_allowance::isUnearnedTrophy(item.id))
            count += build_allowance::roomFor(item.id, *townHall);
    }
    return count;
}

void ShopUI::openPayUrl()
{
    const AuthManager& account = *AuthManager::singleton();
    const std::string url =
        formatUrl(g_strPayLiveChatUrl, {account.GetAccessKey(), account.GetQUVID(), GetMainPlayer()->GetName(), ""});
    OpenUrl::open_url(url.substr(0, kLongestSupportUrl).c_str());
}

void ShopUI::openTapjoyUrl()
{
    OpenUrl::open_TapjoyOffice();
}

void ShopUI::bindController(UIMembers& members)
{
    members.onTap(closeButtonOrSay(members, "m_pCloseButton"), [this] { onCloseBtnClicked(); });
    members.onTap("m_pBtnChat", openPayUrl).hide();
    members.onTap("m_pBtnOffer", openTapjoyUrl).hide();
    members["m_pTextChat"].localiseIfKnown();
    members["m_pTextOffer"].localise();
}

void ShopUI::initControls()
{
    member("m_pShopBacklayer").hide();
    member("m_pTextTitle").localiseIfKnown();

    // Dropped first, so that a layout without m_pListView leaves m_list null, which its users
    // check for.
    m_list.reset();
    if (engine::Node* holder = members().find("m_pListView"))
    {
        m_list = CUITableView::create(this, holder->getContentSize());
        m_list->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
        holder->addChild(m_list);
    }
}

void ShopUI::initData()
{
    if (m_list)
        m_list->reloadData();
    showBalances();
    showTapJoyButton();
}

void ShopUI::refreshInPlace()
{
    if (m_list)
    {
        for (const engine::Ref<CUITableViewCell>& cell : m_list->visibleCells())
            _fillLine(*cell, cell->getIdx());
    }
    showBalances();
    showTapJoyButton();
}

void ShopUI::showBalances()
{
    const Player& player = *GetMainPlayer();
    bitmapLabel(member("m_pTextCurrency_1")).setNumber(player.GetCredit());
    bitmapLabel(member("m_pTextCurrency_2")).setNumber(player.GetMoney());
    bitmapLabel(member("m_pTextCurrency_3")).setNumber(player.GetCrystal());
}

void ShopUI::showTapJoyButton()
{
    // bindController has already hidden the button, so nothing is left to do when the flag is off.
    if (CGlobalControl::singleton()->getOfferShowFlag())
        ofKind<engine::Control>(member("m_pBtnOffer")).show();
}

void ShopUI::onCellClicked(int index)
{
    if (index < 0 || index >= cardCount())
        return;
    showSubShop(pages()[index].type, true);
    closeUI(true);
}

bool ShopUI::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x, float& y)
{
    // A null name becomes an empty one, since a string_view must not be built from null.
    const std::string_view wanted = name ? name : "";
    engine::Node* card = nullptr;
    if (wanted == "subshop")
        card = _shownCard(index / kPagesPerRow, index % kPagesPerRow);
    else if (wanted == "shopcell")
        card = _shownCard(index, firstCardInLine());
    if (!card)
        return CUIDialogManager::getController(node, parent, name, index, x, y);

    // The point is relative to the card: on one of 200 by 100, "subshop" gives 160, 40 and
    // "shopcell" gives 100, 50.
    const engine::Point share = wanted == "subshop" ? kArrowOnPageCard : kArrowOnItemCard;
    node = parent = card;
    x = share.x * card->getContentSize().width;
    y = share.y * card->getContentSize().height;
    return true;
}

engine::Node* ShopUI::_shownCard(int line, int place) const
{
    const CUITableViewCell* cell = m_list && line >= 0 ? m_list->cellAtIndex(line) : nullptr;
    return cell ? cell->getChildByTag(place) : nullptr;
}

engine::Size ShopUI::cellSizeForTable(CUITableView* table)
{
    // The first call makes a card just to measure it; later calls reuse the stored size.
    if (!m_lineSize)
        m_lineSize = lineSize(makeCard()->getContentSize(), table->getViewSize());
    return *m_lineSize;
}

unsigned ShopUI::numberOfCellsInTableView(CUITableView*)
{
    // Rounds up so that a partly filled line counts: five cards at two per line give (5 + 1) / 2 =
    // 3 lines, and no cards give 0.
    return (cardCount() + cardsPerLine() - 1) / cardsPerLine();
}

CUITableViewCell* ShopUI::tableCellAtIndex(CUITableView* table, unsigned line)
{
    CUITableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = _makeLine(table);
    // A reused cell still shows its former line, so it is filled again just like a new one.
    _fillLine(*cell, line);
    return cell;
}

void ShopUI::_fillLine(CUITableViewCell& cell, unsigned line)
{
    for (int place = 0; place < cardsPerLine(); ++place)
    {
        // The cast and the lookup rely on _makeLine having added a ShopCell under every place's
        // tag.
        auto& card = static_cast<ShopCell&>(*cell.getChildByTag(place));
        const int index = static_cast<int>(line) * cardsPerLine() + place;
        card.setVisible(index < cardCount());
        if (card.isVisible())
            fillCard(card, index);
    }
}

// Each card is tagged with its place, in reading order.
CUITableViewCell* ShopUI::_makeLine(CUITableView* table)
{
    CUITableViewCell* cell = CUITableViewCell::create();
    cell->setContentSize(cellSizeForTable(table));
    for (int place = 0; place < cardsPerLine(); ++place)
    {
        ShopCell* card = makeCard();
        const engine::Size& size = card->getContentSize();
        // cardOrigin gives the lower left corner; half the size is added because the card is
        // positioned by its centre.
        card->setPosition(cardOrigin(place, size, cell->getContentSize()) + size.centre());
        cell->addChild(card, 0, place);
    }
    return cell;
}

int ShopUI::cardCount() const
{
    return static_cast<int>(pages().size());
}

int ShopUI::cardsPerLine() const
{
    return kPagesPerRow;
}

ShopCell* ShopUI::makeCard()
{
    auto* card = engine::make<ShopCell>(this);
    card->init(kPageCardLayout);
    return card;
}

void ShopUI::fillCard(ShopCell& card, int index)
{
    card.initForShop(index, pages()[index]);
}

engine::Size ShopUI::lineSize(const engine::Size& card, const engine::Size& view) const
{
    return {view.width, card.height};
}

engine::Point ShopUI::cardOrigin(int place, const engine::Size& card, const engine::Size& line) const
{
    return {place == 0 ? 0 : line.width - card.width, 0};
}
