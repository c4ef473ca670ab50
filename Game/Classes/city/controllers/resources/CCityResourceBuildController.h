// The producers of gold and elixir. The storage value is what has piled up: the server sets it, and between its
// messages the client lets it grow at the level's rate. A tap moves it to the player.
#pragma once

#include "city/controllers/CCityController.h"

class CCityResourceBuildController : public CCityController
{
public:
    // All that differs between the two resources.
    struct Resource;

    ~CCityResourceBuildController() override;

    void onSync() override;
    void run() override;
    // Collects instead, when the bubble shows and there is room.
    void onSelect() override;

    void onDisplayMenuBar(MenuEntries& entries) override;
    void onDisplayInfoUI(InfoRows& rows) override;
    void onDisplayUpgradeUI(UpgradeRows& rows) override;

    // Refreshes the bubble, and the picture of how full it is.
    void updateNotice();
    void doCollect();
    // What a collect takes, and what the trophies add to it; together no more than the stores have room for.
    int getStorageNum(int& bonus) const;

protected:
    explicit CCityResourceBuildController(const Resource& resource) : m_resource(resource) {}

private:
    void onPlayerAttributeChanged(E_UpdatePlayerType type);
    void showNotice();
    void playCollectEffect(int amount, int bonus);
    int _capacity() const;
    int _roomInStores() const;
    bool _isWorthCollecting() const;

    const Resource& m_resource;
};

class CCityResourceBuildMoneyController : public CCityResourceBuildController
{
public:
    CCityResourceBuildMoneyController();
};

class CCityResourceBuildCrystalController : public CCityResourceBuildController
{
public:
    CCityResourceBuildCrystalController();
};
