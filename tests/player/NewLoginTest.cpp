#include "AllManagers.h"
#include "Engine/io/Files.h"
#include "player/bag/BagManager.h"
#include "player/friends/FriendManager.h"
#include "player/gifts/BanneretManager.h"
#include "player/guild/GuildDataManager.h"
#include "player/heroes/HeroDataManager.h"
#include "player/mail/EmailDataManager.h"
#include "player/recruit/RecruitDataManager.h"
#include "player/squads/SquadMgr.h"
#include "player/strategy/StrategicHousMgr.h"
#include "player/tasks/ActivityManager.h"
#include "player/traps/TrapScienceManager.h"
#include "standin/features/Bag.h"
#include "standin/features/army/Heroes.h"
#include "support/BareClientTest.h"

#include <sstream>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::PrintToString;

namespace
{
// The real managers, fed by the stand-in.
class NewLoginTest : public BareClientTest
{
protected:
    // Files written by the client go to a scratch folder of this test, so saved data is not shared
    // with other tests.
    NewLoginTest() { engine::Files::setWritablePath(m_folder.path()); }

    void enterGame()
    {
        // Managers have to exist before frames are dispatched, since they are what handles the
        // replies.
        createAllManagers();
        logIn();
        for (const MsgId request : {MsgId::LoadFinished, MsgId::GetGiftState})
        {
            exchange(MessageWriter(request));
            // The replies to one request are dispatched before the next request goes out.
            dispatchFrames();
        }
    }

    void enterAgain()
    {
        // The order matters: the connection is dropped and the managers are cleared before the
        // second login, so what they hold afterwards has to come from the server again.
        order({"drop"});
        CSystemEnvironment::singleton()->onReload();
        enterGame();
    }

    void dispatchFrames() const
    {
        for (const std::string& frame : frames())
            NetMessage::Instance()->dispatch(frame.data());
    }

    static HeroDataManager& heroes() { return *HeroDataManager::singleton(); }

    static std::string describeAccount()
    {
        // One line for each hero, item or friend lets a failed comparison show which entry
        // differs.
        std::ostringstream text;
        text << "heroes " << PrintToString(heroes().getActiveHeroIDList())
             << PrintToString(heroes().getReadinessHeroIDList()) << PrintToString(heroes().getPreparationHeroIDList());
        for (const auto& [id, hero] : heroes().getActiveHeroList())
        {
            text << "\nhero " << id << " power " << hero->getLvBaseFightingCapacity() << " building "
                 << hero->getNewBuildingID() << " troop " << hero->getActiveSoldier()->getSoldierCount() << " soldiers "
                 << PrintToString(hero->getSoldierIDList());
        }
        for (const auto& [id, item] : BagManager::singleton()->getClientItemList())
            text << "\nitem " << id << " x" << item->count;
        text << "\nteam " << PrintToString(SquadMgr::singleton()->getTeamInfo(1));
        text << "\nbar " << PrintToString(StrategicHousMgr::singleton()->getSkillBarList());
        text << "\nstrategy " << StrategicHousMgr::singleton()->getSkillLv(1);
        text << "\ntrap " << TrapScienceManager::singleton()->getSkillLv(1);
        text << "\ngems bought " << GiftManager::singleton()->getTotalChargeCount();
        text << "\nunread mail " << EmailDataManager::singleton()->getUnReadMailNum() << " arena reports "
             << EmailDataManager::singleton()->getAreanEmailInfo().size();
        text << "\nquests " << ActivityManager::singleton()->getTasks().size() << " achievements "
             << ActivityManager::singleton()->getAchievements().size() << " of "
             << ActivityManager::singleton()->getMaxAchievementCount();
        const MySelfGuildInfo& guild = GuildDataManager::singleton()->getPlayerGuildInfo();
        text << "\nguild " << guild.guildId << " members " << guild.memberCount << " funds " << guild.funds;
        for (int index = 0; index < FriendManager::singleton()->getFriendCount(); ++index)
            text << "\nfriend " << FriendManager::singleton()->getFriendInfoByIndex(index)->name;
        text << "\nfree recruits " << RecruitDataManager::singleton()->getRecruitInfo()->freeLeft;
        return text.str();
    }

private:
    ScratchFolder m_folder;
};
} // namespace

TEST_F(NewLoginTest, AVeteranLosesAndDoublesNothing)
{
    start();
    enterGame();
    ASSERT_EQ(heroes().getActiveHeroList().size(), 6u);
    // Troops are at their maximum, so a login that added soldiers or lost some would show here.
    for (const auto& [id, hero] : heroes().getActiveHeroList())
        EXPECT_EQ(hero->getActiveSoldier()->getSoldierCount(), hero->getActiviteSoldierMaxCount()) << id;
    EXPECT_THAT(StrategicHousMgr::singleton()->getSkillBarList(), ElementsAre(1, 2, 4, 0, 0));
    EXPECT_EQ(TrapScienceManager::singleton()->getSkillLv(1), 1);
    EXPECT_TRUE(BanneretManager::singleton()->getRewardFalg());
    const std::string before = describeAccount();

    enterAgain();
    // Lists that were appended to instead of refilled would show up as doubled entries, and data
    // not sent again as missing ones.
    EXPECT_EQ(describeAccount(), before);
    // Hero 7 is not among the active ones but can be called, a state that also has to survive the
    // second login.
    EXPECT_THAT(heroes().getReadinessHeroIDList(), ElementsAre(7));
    EXPECT_TRUE(heroes().getHeroInfoByID(7)->isCanBeCalling());
}

TEST_F(NewLoginTest, WhatChangedInPlayComesBackAsTheClientLastHadIt)
{
    start(standin::Scenario::New);
    enterGame();
    EXPECT_THAT(heroes().getActiveHeroIDList(), ElementsAre(2, 1));
    const std::string atFirst = describeAccount();

    // The changes are made in the server's own data, not through client requests.
    auto& army = *standIn->server().feature<standin::Heroes>();
    standin::Hero& hero = *army.find(1);
    hero.level = 3;
    hero.troop().count = 2;
    // The level and the troop travel in separate messages. Without both, the client would keep old
    // values, and the second login would differ from what was played.
    army.pushAttributes(hero);
    army.pushTroop(hero);
    // A negative count takes items away, so the test covers both a shrinking and a growing stock.
    standIn->server().feature<standin::Bag>()->add(1, -99);
    standIn->server().feature<standin::Bag>()->add(103, 30);
    // Receiving collects the frames, and dispatching then hands them to the managers.
    receive();
    dispatchFrames();
    const std::string played = describeAccount();
    // Guards the last check: if the changes had not reached the client, comparing the two
    // descriptions would prove little.
    EXPECT_NE(played, atFirst);

    enterAgain();
    EXPECT_EQ(describeAccount(), played);
}

TEST_F(NewLoginTest, TheServerRemembersTheLineUp)
{
    start();
    enterGame();
    EXPECT_THAT(exchange(MessageWriter(MsgId{1094}, 16).i32(8, 1).i32(12, 1)), IsEmpty());
    // Hero 5 is sent twice and must appear once. Hero 8 is sent last and must not appear in the
    // team below.
    for (const int heroId : {5, 5, 8})
        exchange(MessageWriter(MsgId{1093}, 16).i32(8, 1).i32(12, heroId));
    enterAgain();
    // Empty places are filled with 0 at the end, and hero 1, named in the 1094 request, is absent.
    EXPECT_THAT(SquadMgr::singleton()->getTeamInfo(1), ElementsAre(2, 3, 5, 0, 0));
}

TEST_F(NewLoginTest, ForceComesBackWithTime)
{
    start();
    enterGame();
    EXPECT_EQ(last(1052).i32(4), 60);
    // Read before the clock moves, so that the expected value does not depend on the scenario's
    // starting force.
    const int force = standIn->server().balance(standin::Balance::Force);

    // 60 seconds is the interval that message 1052 gave. The server then sends 1006 without being
    // asked, with the force one higher.
    clock.frame(std::chrono::seconds(60));
    EXPECT_THAT(receive(), Contains(1006));
    EXPECT_EQ(last(1006).i32(8), force + 1);
}
