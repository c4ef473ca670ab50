// The town hall, which sends its villagers out into the city one after another.
#pragma once

#include "city/controllers/CCityController.h"

class CCityTownHallController : public CCityController
{
public:
    void onSync() override;
    void run() override;
    // Sends the first villager out who is at home, if any is.
    void goOneNPC();

private:
    void _scheduleDeparture(unsigned spreadMs);

    std::uint32_t m_nextDepartureMs = 0;
    std::vector<int> m_villagerIds;
};
