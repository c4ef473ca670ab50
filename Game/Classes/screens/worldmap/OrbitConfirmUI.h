// Asks before a venue of the world map is attacked.
#pragma once

#include "ui/dialog/UIDialog.h"

class OrbitConfirmUI : public UIDialog<OrbitConfirmUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_attack_check.ccbi";

    int getVenueId() const;
    void refreshCountdown();
};
