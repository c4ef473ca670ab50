// The stores of gold and elixir, whose capacities add up to the most that the player can hold.
#pragma once

#include "city/controllers/CCityController.h"

class CCityResourceStoreController : public CCityController
{
public:
    void onDisplayInfoUI(InfoRows& rows) override;
    void onDisplayUpgradeUI(UpgradeRows& rows) override;
    void onUpgradeDone(bool levelUp) override;

protected:
    virtual void modifyMaximum(int delta) = 0;
};

class CCityGoldStoreController : public CCityResourceStoreController
{
    void modifyMaximum(int delta) override;
};

class CCityCrystalStoreController : public CCityResourceStoreController
{
    void modifyMaximum(int delta) override;
};
