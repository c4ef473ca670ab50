// The details of one hero.
#pragma once

#include "ui/dialog/UIDialog.h"

class HeroInfoUI : public UIDialog<HeroInfoUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_info.ccbi";

    void showUI(bool immediately) override;
    void setHeroID(int heroId, bool reloadTable);
};
