// The item bag.
#pragma once

#include "ui/dialog/UIDialog.h"

class BagUI : public UIDialog<BagUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/item_bag.ccbi";

    void showUI(bool immediately) override;
    // The tab shown, 0 to 3.
    int getCurrentShowType() const;
    // Lists that tab anew and selects its first item, or the bag's first when the tab is empty.
    void onShowTypeChanged(int type);
};
