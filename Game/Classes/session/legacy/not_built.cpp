/*
 * Defines three legacy battle-record methods as bare NOT_BUILT calls; linking VideoFileManager.cpp
 * as well would define RequestReupload twice.
 */
#include "core/NotBuilt.h"
#include "session/legacy/GameBattlePlayer.h"
#include "session/legacy/VideoFileManager.h"

void GameBattlePlayer::Reset()
{
    NOT_BUILT();
}

void GameBattlePlayer::PackageBattleMsg(std::uint16_t)
{
    NOT_BUILT();
}

void VideoFileManager::RequestReupload()
{
    NOT_BUILT();
}
