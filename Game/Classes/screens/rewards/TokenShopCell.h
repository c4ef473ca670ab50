// One good of a token shelf: the item in its frame, its name and count, and its price in the shelf's tokens, red when
// the player cannot pay it. A bought good greys and says so, and can still be tapped: the server decides.
#pragma once

#include "ui/layout/WithLayout.h"

class TokenShopCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/shop_token_cell.ccbi";
    static constexpr const char* Token_tip_1 = "Token_tip_1";
    static constexpr const char* Token_tip_2 = "Token_tip_2";

    TokenShopCell();
    // Autoreleased; null when the layout cannot be read.
    static TokenShopCell* createCell(int index, int showType);
    bool initialize();

    // A good that the shelf lacks, or whose item the table lacks, is forgotten and leaves the look as it was.
    void setItemIndex(int index, int showType);
    int getItemIndex() const { return m_nItemIndex; }
    void onCellClicked() const;

private:
    void bindController(UIMembers& members) override;

    int m_nItemIndex = -1;
    int m_nShowType = 0;
};
