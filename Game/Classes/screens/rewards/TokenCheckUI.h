// A good of a token shelf in detail, with its description and how many the bag holds, and a buy button. Nothing opens
// it yet: a caller shows it and then calls onSetItemIndex. The token shop closes it whenever its goods or the
// player's tokens change.
#pragma once

#include "ui/dialog/UIDialog.h"

class TokenCheckUI : public UIDialog<TokenCheckUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/shop_token_check.ccbi";
    static constexpr const char* SC_ARENN_TITLE_TID = "token_check_title_arena";
    static constexpr const char* SC_ORBITMAP_TITLE_TID = "token_check_title_bossdom";
    static constexpr const char* Token_tip_1 = "Token_tip_1";
    static constexpr const char* Token_tip_2 = "Token_tip_2";

    // The shelf comes first here.
    void onSetItemIndex(int showType, int index);
    void onBuyButtonClicked();

private:
    void bindController(UIMembers& members) override;

    int m_nShowType = 0;
    int m_nItemIndex = -1;
};
