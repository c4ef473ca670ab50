// Offers to refill all force, troops or strategy skills at once.
#pragma once

#include "ui/dialog/UIDialog.h"

enum class EShowCellType
{
    HeroForce = 0,
    AllSoldiers = 1,
    TeamSoldiers = 2,
    Strategies = 3,
};

class ReAllForceUI : public UIDialog<ReAllForceUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/mercenary_creeps.ccbi";

    void setShowType(EShowCellType type);
};
