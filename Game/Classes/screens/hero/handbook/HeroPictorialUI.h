// The hero handbook: every hero of the table as a card, in four tabs by hero type, with how many the player holds. The
// hero list opens it, and its return button goes back there.
#pragma once

#include "ui/dialog/UIDialog.h"

class HeroPictorialUI : public UIDialog<HeroPictorialUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_pictorial.ccbi";
    static constexpr int kTabCount = 4;

    // Tab k lists the heroes of type k + 1.
    void _clkTab(int tab);
    void _clkReturn();
};
