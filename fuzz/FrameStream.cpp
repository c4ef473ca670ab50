#include "CityGame.h"
#include "Entries.h"
#include "city/CVisitCityManager.h"
#include "net/NetMessage.h"
#include "player/Player.h"
#include "player/worldmap/SharkManager.h"
#include "screens/bag/BagUI.h"
#include "screens/guild/GuildCreateUI.h"
#include "screens/guild/GuildMainUI.h"
#include "screens/hero/MercenaryUpgradeUI.h"
#include "screens/invasion/MonsterInvadeUI.h"
#include "screens/rank/RankUI.h"
#include "screens/recruit/RecruitUI.h"
#include "screens/recruit/RouletteUI.h"
#include "screens/worldmap/OrbitSharkSelectUI.h"
#include "screens/worldmap/OrbitSharkUI.h"

namespace
{
// Nothing in the game hands a frame to these older handlers of the player; each listens here to the message whose
// frame it reads, beside that message's live handlers.
void listenToOlderPlayerFrames()
{
    static const char owner = 0;
    NetMessage* net = NetMessage::Instance();
    const std::pair<MsgId, void (Player::*)(const char*)> handlers[] = {
        {MsgId::FriendList, &Player::Server_RespFriendList},
        {MsgId::Notice, &Player::Server_RespGmBulletin},
        {MsgId::BuildStarted, &Player::Server_RespCreateBuilding},
        {MsgId::BuildFinished, &Player::Server_RespBuildCompleted},
        {MsgId::RepairFinished, &Player::Server_RespRepairBuildComplete},
        {MsgId::RemovalFinished, &Player::Server_RespDelBuilding},
    };
    for (const auto& [id, handler] : handlers)
        net->RegisterListener(id, &owner, [read = handler](const char* frame) { (GetMainPlayer()->*read)(frame); });
}

// The manager of visits to other cities is made at the first visit the player asks for; from then on it hears the
// server's answer and the visited city.
void listenToVisits()
{
    CVisitCityManager::singleton();
}

// The screens that hear the server only while they are open, with the extortion screens that their manager tells of
// every change: each input finds them open over the city, whatever the last one closed.
void openListeningScreens()
{
    for (CUIDialogManager* screen : std::initializer_list<CUIDialogManager*>{
             GuildMainUI::singleton(), GuildCreateUI::singleton(), RankUI::singleton(), RecruitUI::singleton(),
             RouletteUI::singleton(), BagUI::singleton(), MercenaryUpgradeUI::singleton(), MonsterInvadeUI::singleton(),
             OrbitSharkUI::singleton(), OrbitSharkSelectUI::singleton()})
    {
        if (!screen->isShown())
            screen->showUI(true);
    }
    // As a venue of the world map sets it.
    SharkManager::singleton()->onRegisterGetRewardCallback(
        [](const char* frame) { OrbitSharkUI::singleton()->onGetRewardCallback(frame); });
}
} // namespace

void fuzz::frameStream(std::string_view bytes)
{
    CityGame& game = CityGame::shared();
    static const bool listening = (listenToOlderPlayerFrames(), listenToVisits(), true);
    (void)listening;
    openListeningScreens();
    game.receive(bytes);
    // What the handlers left for later: dialogs that open, lists that fill, timers that start.
    CityGame::run(2);
}
