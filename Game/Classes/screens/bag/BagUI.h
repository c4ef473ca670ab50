// The item bag.
#pragma once

#include "ui/dialog/UIDialog.h"

class BagUI : public UIDialog<BagUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/item_bag.ccbi";

    void showUI(bool immediately) override;
};
