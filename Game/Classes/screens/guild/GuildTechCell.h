// One row of the own-guild screen's technology list: the guild's level, or one of its technologies.
#pragma once

#include "ui/layout/WithLayout.h"

enum TechTypeEnum : int
{
    TechType_GuildLevel = 0,
    TechType_Skill = 1,
};

class GuildTechCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_tech_cell.ccbi";

    // Autoreleased; null when the layout cannot be read.
    static GuildTechCell* createCell(int index, int id, TechTypeEnum type);
};
