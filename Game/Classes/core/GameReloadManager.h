// Tells open dialogs, the city managers and the tutorial that the game is being reloaded for a new login.
#pragma once

#include "core/SSList.h"

// Leaves the manager when it is destroyed.
class IGameReloaded
{
public:
    virtual ~IGameReloaded();
    virtual void OnGameReloaded() = 0;
};

class GameReloadManager
{
public:
    static GameReloadManager* sharedManager();

    void Register(IGameReloaded* listener) { m_listeners.addUnique(listener); }
    void Unregister(IGameReloaded* listener) { m_listeners.remove(listener); }
    void doReloaded();

private:
    GameReloadManager() = default;

    SSList<IGameReloaded*> m_listeners;
};
