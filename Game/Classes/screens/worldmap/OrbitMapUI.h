// The world map.
#pragma once

#include "ui/dialog/UIDialog.h"
#include "ui/frames/FrameManager.h"

class OrbitMapUI : public UIDialog<OrbitMapUI>, public IFrameListener
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_main.ccbi";

    OrbitMapUI();

    void onGameStateChange() override;
    // The unread mail that onRecMail last reported.
    int getMailNum() const;
    void exit();
    void endLoading();
    void movetoHome();
    // Scrolls the map to the venue.
    void movetoVenue(int venueId);
    void onIncomeChange();
    void onRecMail(int unread);
    engine::Node* getCellLayer();
    engine::Node* getAreaLayer();
};
