// Turns a plain tower into one of the three advanced kinds, which it shows side by side.
#pragma once

#include "player/PlayerTypes.h"
#include "screens/shop/ShopUI.h"

struct BuildConfigLV;

class BuildAdvanceUI : public UIDialog<BuildAdvanceUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/tower_talent_select.ccbi";

    void show(int buildingIndex, const BuildConfigLV* level);

    // Slots count from 0.
    void doInfoButtonClicked(int slot);
    void doCellClicked(int slot);
    // The server sends no answer, so the city changes at once.
    void doProcessBuild(int type, int level, ShopUI::eBuyResourceResult result);

private:
    struct Candidate
    {
        // What the player lacks of the price; 0 or less when there is enough.
        int shortfall() const;

        int type = 0;
        int level = 0;
        bool isAvailable = false;
        int price = 0;
        E_PayInfoType currency = E_Pay_Gold;
        const BuildConfigLV* config = nullptr;
    };

    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;
    void onClose() override;

    void onPlayerAttributeChanged(E_UpdatePlayerType type);

    // Without a config when there is no such slot, or the table lacks the building.
    Candidate _candidate(int slot) const;
    void _showCandidate(int slot);

    int m_buildingIndex = 0;
    const BuildConfigLV* m_level = nullptr;
};
