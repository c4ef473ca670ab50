// Knows where the session stands: the game state, and the road from the login screen to the game server.
#pragma once

#include "core/ChaSingleton.h"
#include "core/app/GameState.h"

#include <string>

class GameLogic : public ChaSingleton<GameLogic>
{
public:
    E_Game_State GetState() const;

    // Where the list of login servers is fetched from, as url.xml has it.
    void setServerListUrls(const std::string& primary, const std::string& backup);

    void DirectLogin(const char* userId, const char* accessKey, bool bound);
    void reconectToServer();
    void ReloadGame();
    void Exit();
};
