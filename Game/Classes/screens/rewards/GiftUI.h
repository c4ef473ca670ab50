// The recharge gifts.
#pragma once

#include "ui/dialog/UIDialog.h"

class GiftUI : public UIDialog<GiftUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/first_recharge.ccbi";

    void showUI(bool immediately) override;
};
