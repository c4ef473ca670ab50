// The panel over the world map that asks before a venue is attacked: what a win brings, the power to beat and, for
// another player's holding, its challenge cool-down and the price of resetting it. OrbitMapManager counts that
// cool-down down into it while it is open.
#pragma once

#include "ui/dialog/UIDialog.h"

#include <string>

struct OrbitVenue;

// A challenge cool-down in its two largest units, as "1d0h" or "59s"; empty for none.
std::string formatChallengeCoolDown(int seconds);

class OrbitConfirmUI : public UIDialog<OrbitConfirmUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_attack_check.ccbi";

    void showConfirm(int venueId);
    // 0 when it shows no venue.
    int getVenueId() const;
    void refreshCountdown();

    void _clkAttack();
    void _clkVisit();
    void _clkReset();

private:
    void bindController(UIMembers& members) override;
    void initData() override;

    // False when a row that the panel needs is missing.
    bool _showStage();
    bool _showHolding();
    void _showRewards(int gold, int elixir, int tokens, int experience);

    OrbitVenue* m_pVenue = nullptr; // Of OrbitMapManager
};
