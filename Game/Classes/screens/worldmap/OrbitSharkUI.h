// The extort overview of the world map: the venues whose elite copies heroes can be sent to.
#pragma once

#include "ui/dialog/UIDialog.h"

class OrbitSharkUI : public UIDialog<OrbitSharkUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_shark_venue_info.ccbi";

    // Opens nothing until the extort overview is built.
    void showUI(bool immediately) override;

    // The extort reward message, as the server sent it.
    void onGetRewardCallback(const char* frame);
};
