// The shop's main dialog, which lists its pages, and the prompts through which every screen asks the player to pay
// gems. The pages derive from it and share its layout, and so its UI name: the tutorial relies on that.
#pragma once

#include "data/items/ShopConfigManager.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

#include <functional>
#include <optional>

class ShopCell;

class ShopUI : public UIDialog<ShopUI>, public CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/shop_main.ccbi";
    static constexpr const char* kGemIcon = "ui/icon/icon_currency_1.png";

    enum class eBuyResourceResult
    {
        Confirmed = 0, // The player can pay, and the caller sends its request.
        Cancelled = 1,
        ShortOfGems = 2, // The gem page has been opened.
    };
    using BuyCallback = std::function<void(eBuyResourceResult)>;

    // The callback of a caller that has nothing to do unless the purchase goes ahead.
    static BuyCallback whenConfirmed(std::function<void()> action);

    // The prompts need no open shop and send nothing. They read the player's gems as the box opens, and a box that
    // another replaces never answers. A type is E_Pay_Gems, E_Pay_Gold or E_Pay_Elixir; any other shows nothing.
    static void showBuyGemUI(int price, const TextInfo& title, const TextInfo& text, const BuyCallback& callback);
    static void showBuyResourceUI(int type, int amount, const TextInfo& title, const TextInfo& text,
                                  const BuyCallback& callback);
    // With the standard texts for missing gold or elixir. For gems it shows nothing.
    static void showBuyResourceUI(int type, int amount, const BuyCallback& callback);
    // The gem price of gold or elixir; -1 for any other type.
    static int exchangeResourceToGem(int type, int amount);

    // Offers one more builder, unless the player has them all.
    static void doBuyQueue();
    static void reqBuyQueue();

    static void showSubShop(ShopConfig::eShopType type, bool immediately);
    // How many more buildings of the page's kinds the town hall allows now.
    static int getAvailableBuilds(const ShopConfig& page);

    // The payment support in the browser, and the offer wall.
    static void openPayUrl();
    static void openTapjoyUrl();

    // What the cards report: a tap, and being turned over.
    virtual void onCellClicked(int index);
    virtual void onCellInfoClicked(int /*index*/) {}

    // Also knows "subshop", the card of that page, and "shopcell", the first card of that line.
    bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                       float& y) override;

    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned line) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

protected:
    // The box for a player who has fewer gems than the price.
    static void showGemShortage(int price, const BuyCallback& callback);
    // A box with a gem price on its button, in the style of that key. It does not look at the player's gems.
    static void showPriceBox(const TextInfo& title, const TextInfo& text, const std::string& buttonKey, int price,
                             std::function<void()> onConfirm);

    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;
    virtual void showTapJoyButton();
    void showBalances();
    // What initData does, but the cards in view are filled again where they stand, so that a finger on one keeps it.
    void refreshInPlace();

    // The list holds its cards in lines: rows here, columns on the pages.
    virtual int cardCount() const;
    virtual int cardsPerLine() const;
    // The place of the card that comes first in a line: the left one here, the lowest one on the pages.
    virtual int firstCardInLine() const { return 0; }
    virtual ShopCell* makeCard();
    virtual void fillCard(ShopCell& card, int index);
    virtual engine::Size lineSize(const engine::Size& card, const engine::Size& view) const;
    // The lower left corner of a line's card.
    virtual engine::Point cardOrigin(int place, const engine::Size& card, const engine::Size& line) const;

    engine::WeakRef<CUITableView> m_list;

private:
    CUITableViewCell* _makeLine(CUITableView* table);
    void _fillLine(CUITableViewCell& cell, unsigned line);
    engine::Node* _shownCard(int line, int place) const;

    std::optional<engine::Size> m_lineSize; // Measured once, so all pages of one class need cards of one size.
};
