// Knows where the session stands: the game state, and the road from the login screen to the game server.
#pragma once

#include "core/ChaSingleton.h"
#include "core/app/GameState.h"

class GameLogic : public ChaSingleton<GameLogic>
{
public:
    E_Game_State GetState() const;

    void DirectLogin(const char* userId, const char* accessKey, bool bound);
    void reconectToServer();
    void ReloadGame();
};
