#include "core/NotBuilt.h"
#include "player/Player.h"

void PlayerBase::_initBuilding()
{
    NOT_BUILT();
}

void Player::_buildingUpdate(float)
{
    NOT_BUILT();
}

void Player::_ModifyBuildingProduceStore(int, int, bool)
{
    NOT_BUILT();
}

void Player::Server_RespBuildingInfo(const char*)
{
    NOT_BUILT();
}

void Player::Server_RespGainresBuilding(const char*)
{
    NOT_BUILT();
}

void Player::RespCancelBuild(int)
{
    NOT_BUILT();
}

void Player::Server_RespGmBulletin(const char*)
{
    NOT_BUILT();
}
