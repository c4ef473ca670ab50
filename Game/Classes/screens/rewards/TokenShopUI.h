// The shops that take arena and world-map tokens.
#pragma once

#include "ui/dialog/UIDialog.h"

class TokenShopUI : public UIDialog<TokenShopUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/shop_token_main.ccbi";

    // Opens at one of TokenShopManager's shelves, and asks for its goods.
    void show(int shelf);
};
