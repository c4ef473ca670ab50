// Turns a plain tower into one of the advanced kinds.
#pragma once

#include "ui/dialog/UIDialog.h"

struct BuildConfigLV;

class BuildAdvanceUI : public UIDialog<BuildAdvanceUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/tower_talent_select.ccbi";

    void show(int buildingIndex, const BuildConfigLV* level);
};
