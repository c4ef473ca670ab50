/*
 * Passes a reload on to the registered listeners; a listener's destructor takes it off the list.
 */
#include "core/GameReloadManager.h"

IGameReloaded::~IGameReloaded()
{
    GameReloadManager::sharedManager()->Unregister(this);
}

GameReloadManager* GameReloadManager::sharedManager()
{
    static auto* manager = new GameReloadManager();
    return manager;
}

void GameReloadManager::doReloaded()
{
    for (IGameReloaded* listener : m_listeners)
        listener->OnGameReloaded();
}
