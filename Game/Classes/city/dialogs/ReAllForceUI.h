// Offers to refill all force, troops or strategy skills at once.
#pragma once

#include "ui/dialog/UIDialog.h"

class ReAllForceUI : public UIDialog<ReAllForceUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/mercenary_creeps.ccbi";
};
