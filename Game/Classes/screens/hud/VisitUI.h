// The HUD over another player's city. CVisitCityManager shows it, and fills it as the replies of the visit arrive.
#pragma once

#include "ui/dialog/UIDialog.h"

#include <cstdint>

class MessageReader;

class VisitUI : public UIDialog<VisitUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/visit.ccbi";

    using CUIDialogManager::showUI;
    void showUI() { showUI(true); }

    // A visit made from a venue of the world map, which is any id but 0, offers to raid that venue.
    void setVenueID(int64_t venueId);
    // Takes the whole frame of the visited player's record.
    void initPlayerInfo(const MessageReader& info);
    void initStorageInfo(int gold, int goldCapacity, int elixir, int elixirCapacity);

private:
    void bindController(UIMembers& members) override;
    void initControls() override;

    void _goHome();
    void _raidVenue();

    int64_t m_targetPlayerId = 0;
    int64_t m_venueId = 0;
};
