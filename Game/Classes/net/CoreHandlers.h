// The handlers that NetMessage registers for good when it is created. Each takes the whole frame.
#pragma once

// The login road and the session.
void RespConnectClose(const char* frame);
void RespLoginServerValidate(const char* frame);
void RespClientLogin(const char* frame);
void RespGameServerLoginResp(const char* frame);
void RespRoleInfo(const char* frame);
void RespActive(const char* frame);
void RespVersionValid(const char* frame);

// The main player.
void RespCreateRole(const char* frame);
void RespUpdateMoney(const char* frame);
void RespBattlePlayer(const char* frame);
void RespFinishBattle(const char* frame);
void RespChargeSucceedToPlayer(const char* frame);
void RespGainCashAward(const char* frame);
void RespEnergyTime(const char* frame);
void RespGainresBuilding(const char* frame);
void RespAddBuildingQueue(const char* frame);
void RespBuildingShoping(const char* frame);
void RespUpgradeWall(const char* frame);
