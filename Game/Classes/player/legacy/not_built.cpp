/*
 * Gives the bulletin handler a body that only runs NOT_BUILT.
 */
#include "core/NotBuilt.h"
#include "player/Player.h"

void Player::Server_RespGmBulletin(const char*)
{
    NOT_BUILT();
}
