// One bag item of the own-guild screen's donation grid, with the count chosen to donate.
#pragma once

#include "ui/layout/WithLayout.h"

class GuildDonateCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_donate_cell.ccbi";

    // Autoreleased; null when the layout cannot be read.
    static GuildDonateCell* createCell(int itemId, int count);
};
