// The core handlers that keep the main player up to date.
#include "city/CCityBuildManager.h"
#include "net/CoreHandlers.h"
#include "net/MessageReader.h"
#include "player/Player.h"
#include "player/guild/GuildDataManager.h"
#include "screens/hud/MainUI.h"
#include "screens/login/CreateRoleUI.h"
#include "ui/TipUIMgr.h"

namespace
{
// The keys of a PlayerValue message, as the server sends them at offset 4. The numbers are part of
// the protocol and have gaps, so a new key needs its number written out.
enum class PlayerValue : std::uint32_t
{
    Gems = 1,
    Gold = 2,
    Elixir = 3,
    BattlePower = 4,
    Honour = 5,
    GuildWealth = 7,
    WorldMapTokens = 9,
    ArenaTokens = 10,
    Force = 11,
    ShieldSeconds = 12,
    OpenedArea = 22
};

constexpr int kRoleCreated = 0;
constexpr int kGeneralNameRefusal = 1;
// Refusals up to this number have a text of their own; a higher one gets the general text.
constexpr int kLastNameRefusal = 5;
} // namespace

// On a refusal the screen stays open under the tip, so the player can try again. The name is taken
// from the reply, not from what was typed.
void RespCreateRole(const char* frame)
{
    const MessageReader message(frame);
    if (const int result = message.u8(16); result != kRoleCreated)
    {
        // A result of 3 shows "o_found_e_3", while 9 is above the last name refusal and shows
        // "o_found_e_1".
        const int reason = result <= kLastNameRefusal ? result : kGeneralNameRefusal;
        TipUIMgr::singleton()->showSystemTip("o_found_e_" + std::to_string(reason));
        return;
    }
    GetMainPlayer()->SetName(message.text(20, PlayerBase::kMaxNameBytes).c_str());
    CreateRoleUI::singleton()->closeUI(false);
    MainUI::singleton()->onPlayerAttributeChanged(E_UpdatePlayerType::Name, 0, 0);
}

// Values are handed over as they come, as new values and not as differences, and each setter
// belongs to the part of the game that keeps that value.
void RespUpdateMoney(const char* frame)
{
    const MessageReader message(frame);
    const int value = message.i32(8);
    Player* player = GetMainPlayer();
    // The enum has a fixed underlying type, so any u32 can be cast to it; a key without a case is
    // ignored.
    switch (PlayerValue{message.u32(4)})
    {
    case PlayerValue::Gems:
        player->SetCredit(value);
        break;
    case PlayerValue::Gold:
        player->UpdateMoney(value);
        break;
    case PlayerValue::Elixir:
        player->UpdateCrystal(value);
        break;
    case PlayerValue::BattlePower:
        player->SetBattlePower(static_cast<unsigned>(value));
        MainUI::singleton()->setBanneretIcon();
        break;
    case PlayerValue::Honour:
        player->SetHonorPoint(value);
        break;
    case PlayerValue::GuildWealth:
        GuildDataManager::singleton()->onSetSelfWealth(value);
        break;
    case PlayerValue::WorldMapTokens:
        player->setOrbitTokens(value);
        break;
    case PlayerValue::ArenaTokens:
        player->setArenaTokens(value);
        break;
    case PlayerValue::Force:
        player->setForce(value);
        break;
    case PlayerValue::ShieldSeconds:
        player->SetProtectEndTime(static_cast<unsigned>(value));
        break;
    case PlayerValue::OpenedArea:
        // Without a build manager the value is dropped.
        if (CCityBuildManager* city = player->GetBuildManager())
            city->updateAreaPlaceholder(value);
        break;
    }
}

// One second more, so that the server's grant arrives before the count-down ends.
void RespEnergyTime(const char* frame)
{
    // A frame that says 59 starts a count-down of 60. One too short for the field reads as 0 and
    // gives 1.
    GetMainPlayer()->setForceCDTime(MessageReader(frame).i32(4) + 1);
}

// This handler and the next five pass on the frame with its head, so the player's methods count
// offsets from the head. The pointer is valid only during the call.
void RespGainresBuilding(const char* frame)
{
    GetMainPlayer()->Server_RespGainresBuilding(frame);
}

void RespAddBuildingQueue(const char* frame)
{
    GetMainPlayer()->Server_RespAddBuildingQueue(frame);
}

void RespBuildingShoping(const char* frame)
{
    GetMainPlayer()->Server_RespBuildingShoping(frame);
}

void RespUpgradeWall(const char* frame)
{
    GetMainPlayer()->Server_RespUpgradeWall(frame);
}

void RespBattlePlayer(const char* frame)
{
    GetMainPlayer()->Server_RespBattlePlayer(frame);
}

void RespFinishBattle(const char* frame)
{
    GetMainPlayer()->Server_RespFinishBattle(frame);
}

void RespGainCashAward(const char* frame)
{
    GetMainPlayer()->SetCashReward(MessageReader(frame).u32(4));
}

// The bought gems arrive as a player value.
void RespChargeSucceedToPlayer(const char* /*frame*/) {}
