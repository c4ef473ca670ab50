// The shops that take arena and world-map tokens: one shelf of goods at a time, in columns that scroll sideways, with
// the tokens owned, the gem price of new goods and the time until they are renewed anyway. A tap on a good buys it.
// The goods are TokenShopManager's; the dialog only shows them and asks the server.
#pragma once

#include "Engine/base/WeakRef.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

enum class E_UpdatePlayerType;

class TokenShopUI : public UIDialog<TokenShopUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/shop_token_main.ccbi";
    static constexpr const char* SC_ARENN_TITLE_TID = "token_shop_title_arena";
    static constexpr const char* SC_ORBITMAP_TITLE_TID = "token_shop_title_bossdom";

    // Opens at one of TokenShopManager's shelves, and asks for its goods.
    void show(int shelf);
    int getShowType() const { return m_nShowType; }
    int getItemsPerColumn() const { return m_nItemsPerColumn; }

    void onTokenShopRefresh(int showType, int reason);
    void onTokenRefreshTimeUpdate(int showType, int seconds);
    void onPlayerAttributeChanged(E_UpdatePlayerType type);
    void onRefreshButtonClicked();

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned column) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    void _showTokens() const;
    void _showRefreshCost() const;

    int m_nShowType = 0;
    engine::Size m_cellSize;
    int m_nItemsPerColumn = 0;
    engine::WeakRef<CUITableView> m_pTableView;
};
