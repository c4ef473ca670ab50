// The requests that belong to no feature's manager. Each answers whether it was queued.
#pragma once

#include <cstdint>

// The heartbeat.
bool RequestActive();
// Collects what a resource building holds.
bool RequestGainresBuilding(int buildingId);

// The older building requests, by the building's instance id; a new building is asked for by its type and cell.
bool RequestCreateBuilding(int type, int x, int y, int finishesQueueHead);
bool RequestCancelBuild(int building);
bool RequestSpeedBuild(int building);
bool RequestChangeBuilding(int building, int target);
bool RequestFillStorageCredit(int storeType, int amount);
bool RequestDelBuilding(int building, int mode);
bool RequestMoveBuild(int building, unsigned short x, unsigned short y);

// Claim 1 claims a cash reward, 0 marks it as completed.
bool RequesGainCashAward(unsigned char rewardId, char claim);
// The target is sent only for a private line (channel 1).
bool RequestChat(int channel, const char* text, long long target);
bool RequestGetWorldChat();
// Operation 0 adds, any other removes.
bool RequestAddfriend(int operation, long long player);
bool RequestChoosePlayer(long long player);
// Sent with the main player's id.
bool RequestPlayerRank(int first, int second);
