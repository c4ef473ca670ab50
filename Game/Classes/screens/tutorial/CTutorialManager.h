// The tutorial engine. It knows from the server which tutorials the player has finished.
#pragma once

#include "core/ChaSingleton.h"
#include "core/GameReloadManager.h"

#include <set>

class CTutorialManager : public IGameReloaded, public ChaSingleton<CTutorialManager>
{
public:
    // Listens for the finished tutorials. The own city's manager calls it before every login.
    void Initialize();
    bool isTutorialDone(int id) const { return m_done.contains(id); }

    // Starts the first tutorial whose conditions hold.
    void CheckAndLaunch();

    void OnGameReloaded() override { m_done.clear(); }

private:
    void _onFinishedTutorials(const char* frame);

    std::set<int> m_done;
};
