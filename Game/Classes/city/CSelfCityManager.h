// Runs the player's own city.
#pragma once

class CSelfCityManager
{
public:
    void focusTownHall();
};
