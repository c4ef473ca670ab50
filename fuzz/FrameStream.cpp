#include "CityGame.h"
#include "Entries.h"

void fuzz::frameStream(std::string_view bytes)
{
    CityGame& game = CityGame::shared();
    game.receive(bytes);
    // What the handlers left for later: dialogs that open, lists that fill, timers that start.
    CityGame::run(2);
}
