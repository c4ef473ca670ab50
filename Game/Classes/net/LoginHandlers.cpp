// The core handlers of the login road and the session.
#include "city/CSelfCityManager.h"
#include "core/Log.h"
#include "core/SSTimer.h"
#include "core/app/CUserCollection.h"
#include "core/app/GameLogic.h"
#include "core/app/Stage.h"
#include "core/app/VersionManager.h"
#include "net/CoreHandlers.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/guild/GuildDataManager.h"
#include "ui/frames/AlertFrame.h"
#include "ui/frames/CPopWindowManager.h"

namespace
{
constexpr size_t kTicketBytes = 25;
constexpr size_t kGuildBuffSlots = 4;
constexpr int kMaxSilentReconnections = 3;

// The silent reconnections since the player was last told of a lost connection.
int g_ReConnectNum = 0;

// The setters report, so their order is the order in which the listeners hear of the values.
void applyRole(const MessageReader& role, Player& player)
{
    player.SetName(role.text(20, PlayerBase::kMaxNameBytes).c_str());
    player.SetCredit(role.i32(60));
    player.SetMoney(role.i32(64));
    player.SetHonorPoint(role.i32(72));
    player.SetCrystal(role.i32(68));
    player.SetExp(role.u32(56));
    player.SetMutetime(role.u32(120));
    player.SetLogoutTime(role.u32(124));
    SSTimer::initServerTime(role.u32(128));
    player.SetHead(role.u8(52));
    // The frame counts levels from 0, so a byte of 4 sets level 5.
    player.SetLevel(static_cast<std::uint8_t>(role.u8(53) + 1));
    player.SetBattlePower(role.u32(76));
    player.SetBuildingQueueMax(role.u8(99));
    player.SetProtectEndTime(role.u32(100));
    player.setForce(role.i32(84));
    player.setArenaTokens(role.i32(92));
    player.setOrbitTokens(role.i32(88));
    player.SetCashReward(role.u32(108));

    for (size_t slot = 0; slot < kGuildBuffSlots; ++slot)
    {
        // The ids lie in the bytes 140 to 143 and their counts in 144 to 147, so slot 2 reads 142
        // and 146. The id 0 marks an empty slot.
        if (const int buffId = role.u8(140 + slot); buffId != 0)
            GuildDataManager::singleton()->onSetConsortiaBufNum(buffId, /*count*/ role.u8(144 + slot));
    }
}
} // namespace

void RespClientLogin(const char* frame)
{
    GameLogic::singleton()->RespClientLogin(frame);
}

// Moves the login on from the login server to the game server. The ticket is read with bytes()
// instead of text(), so zeros within it are kept. As connecting frees the frame, nothing may read
// the message after that call, and the statistics go out before it.
void RespLoginServerValidate(const char* frame)
{
    const MessageReader message(frame);
    CUserCollection::singleton()->sendStatisticsMessage(ENUM_GAMELADER::GameServerAssigned);
    // The ticket is copied: connecting frees the frame together with the login server's connection.
    GameLogic::singleton()->ConnectGameSrv({.host = message.text(16), .port = message.i32(4)},
                                           std::string(message.bytes(48, kTicketBytes)));
}

void RespGameServerLoginResp(const char* frame)
{
    // Code 0 accepts the login. Any other code is shown to the player, and this handler then
    // leaves the game state alone and sends no confirmation.
    if (const int refusal = MessageReader(frame).u8(4); refusal != 0)
    {
        LOG_WARNING("The game server refused the login with code %d.", refusal);
        AlertFrame::singleton()->Show(E_AlertType::LoginRefused, {refusal}, /*owner*/ nullptr);
        return;
    }
    GameLogic::singleton()->SetGameState(E_Game_State::Loading);
    MessageWriter(MsgId::ConfirmLogin, 16).i64(8, GetMainPlayer()->GetUserId()).send();
    CUserCollection::singleton()->sendStatisticsMessage(ENUM_GAMELADER::GameLoginAccepted);
}

void RespRoleInfo(const char* frame)
{
    const MessageReader role(frame);
    Player* player = GetMainPlayer();
    const int newPlayerFlag = role.i32(16);
    // Only the value 1 marks a new player, while the statistics at the end get the number as it
    // came. The flag is set ahead of the id check, so it does not depend on whose id the frame
    // carries.
    player->setNewPlayerFlag(newPlayerFlag == 1);
    if (role.i64(8) != player->GetUserId())
        return;

    // A ban ends the handler before applyRole(), so none of the role's values are taken over and
    // the player is not marked as logged in.
    if (const bool isBanned = role.u8(97) != 0; isBanned)
    {
        AlertFrame::singleton()->Show(E_AlertType::Banned);
        GameLogic::singleton()->SetGameState(E_Game_State::Login);
        return;
    }

    if (player->isNewPlayerFlag())
        CPopWindowManager::singleton()->reset();
    // The values are in place before the loading step is registered and the player counts as
    // logged in.
    applyRole(role, *player);
    GameLogic::singleton()->RegisterLoad(E_LoadSetup::End);
    // From here on a lost connection brings up the alert at once, as RespConnectClose() reconnects
    // silently only before the login.
    player->SetLogined(true);
    player->GetCityManager()->syncAreaID(role.i32(148));
    CUserCollection::singleton()->sendStatisticsMessage(ENUM_GAMELADER::RoleReceived, newPlayerFlag);
}

void RespActive(const char* frame)
{
    Stage::singleton()->SetServerTime(MessageReader(frame).u32(8));
}

// Before the login, the first three losses raise the count to 1, 2 and 3 and reconnect silently;
// the fourth shows the alert and sets the count back to 0.
void RespConnectClose(const char* /*frame*/)
{
    GameLogic* logic = GameLogic::singleton();
    // Done on both paths, so a reconnection starts from the idle step.
    logic->SetConSrvStep(E_ConSrvStep::Idle, /*clearList*/ true);
    if (!GetMainPlayer()->IsLogined() && g_ReConnectNum < kMaxSilentReconnections)
    {
        ++g_ReConnectNum;
        logic->ReloadGame();
        logic->ConnectLoginSrv();
        return;
    }
    AlertFrame::singleton()->Show(E_AlertType::ConnectionLost);
    g_ReConnectNum = 0;
}

void RespVersionValid(const char* frame)
{
    VersionManager::singleton()->RespVersionValid(frame);
}
