// The choice of the heroes who extort an elite copy of the world map. Its opener shows it and then names the venue.
#pragma once

#include "ui/dialog/UIDialog.h"

class OrbitSharkSelectUI : public UIDialog<OrbitSharkSelectUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_shark_select.ccbi";

    void setVenueID(int venueId);
};
