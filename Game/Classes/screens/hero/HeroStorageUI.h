// The list of the player's heroes.
#pragma once

#include "ui/dialog/UIDialog.h"

class HeroStorageUI : public UIDialog<HeroStorageUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_list_01.ccbi";

    void showUI(bool immediately) override;
};
