/*
 * Opens the line-up screen against a fake server and checks what is sent when the player enters
 * battle. The fixture prepares one team that needs both a soldier refill and a spell repair, at
 * known prices. Tests vary elixir, gems and the automatic refill flags, then compare the order of
 * requests before and after the question about gems is answered. Others cover the cost
 * calculation, the bytes of the requests, the colours of the cost labels and the leaving animation
 * of a slot's cell.
 */
#include "session/screens/SquadUI.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "player/squads/SquadMgr.h"
#include "player/strategy/StrategicHousMgr.h"
#include "session/screens/SquadCellUI.h"
#include "session/screens/SquadRefill.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/TipUIMgr.h"

using namespace testing;

namespace
{

constexpr int kTeam = 1;
constexpr int kStart = 2650;
constexpr int kRefill = 2630;
constexpr int kRepair = 2592;

// Hero 1 lacks soldiers for 100 elixir, and the one equipped spell is worn for 60.
class SquadUITest : public UITest
{
protected:
    SquadUITest()
    {
        ClientHeroInfo& hero = *HeroDataManager::singleton()->getHeroInfoByID(1);
        hero.initilaizeWithServerData({.heroId = 1, .level = 5, .activeSoldierId = 1, .soldiers = {{1, 1, 0}}}, true);
        // Five soldiers below the maximum are what the refill charges 100 elixir for.
        hero.getActiveSoldierPer()->setSoldierCount(hero.getActiviteSoldierMaxCount() - 5);
        SquadMgr::singleton()->setTeamInfo(kTeam, {1});

        // The manager is created before the frame with the spell is delivered.
        StrategicHousMgr::singleton();
        server.deliver(serverFrame(2580, 48).i32(4, 1).i32(24, 1).i32(36, 1).u8(41, /*durability*/ 70));
        // Elixir is called crystal in the player's methods, and gems are called credit. The
        // maximum leaves room for all the amounts that the tests set.
        GetMainPlayer()->SetMaxCrystal(10000);
        GetMainPlayer()->SetCredit(100);
    }

    void enterBattle()
    {
        SquadUI::singleton()->OpenUI(BATTLE_TYPE::Raid, 7, 0);
        settle();
        // Drops whatever opening the screen has sent, so that the frames taken later come from the
        // tap on the enter button.
        server.takeFrames();
        tap("attack_select", "m_pEnterBtn");
        settle();
    }

    void answer(const std::string& button)
    {
        // A failed assertion leaves this helper but not the test that called it, which goes on to
        // its next check.
        ASSERT_TRUE(isOpen("message_box_2"));
        tap("message_box_2", button);
        settle();
    }

    std::vector<int> takeRequestIds()
    {
        std::vector<int> ids;
        // Taking the frames empties the server's list, so a second call returns just what was sent
        // since. The request id is the 16-bit number at offset 2.
        for (const std::string& frame : server.takeFrames())
            ids.push_back(MessageReader(frame).u16(2));
        return ids;
    }

    FakeServer server;
};

TEST_F(SquadUITest, SoldiersArePaidBeforeSpellsAndTrainingIsNotPaidTwice)
{
    GetMainPlayer()->SetCrystal(130);
    // The last field is the elixir available for that payment. Soldiers see all 130, and spells
    // see the 30 left after the soldiers' 100, too little for their 60.
    EXPECT_THAT(SquadRefill(kTeam).soldiers(), FieldsAre(E_Pay_Elixir, 100, 130));
    EXPECT_THAT(SquadRefill(kTeam).skills(), FieldsAre(E_Pay_Elixir, 60, 30));

    HeroDataManager::singleton()->getHeroInfoByID(1)->getActiveSoldierPer()->setIsTrain(true);
    EXPECT_EQ(SquadRefill(kTeam).soldiers().amount, 0);
}

TEST_F(SquadUITest, EnteringRefillsWhatItCanAndOffersGemsForTheRest)
{
    constexpr const char* kPay = "m_pBtnEnterIcon";
    // The limits follow from 100 for soldiers and 60 for spells. 160 pays for both. 159 pays for
    // the soldiers and leaves 59, one short for the spells. 99 pays for neither, as the spells get
    // nothing before the soldiers are covered. With 100 and the soldiers' flag off, the 100 are
    // still set aside, so the spells have to be offered for gems.
    const struct
    {
        const char* name;
        int elixir;
        bool autoSoldiers;
        bool autoSkills;
        std::vector<int> sentAtOnce;
        const char* answer; // Null when nothing is asked.
        std::vector<int> sentAfterwards;
    } cases[] = {
        {"rich", 160, true, true, {kRefill, kRepair, kStart}, nullptr, {}},
        {"switched off", 0, false, false, {kStart}, nullptr, {}},
        {"short for spells", 159, true, true, {kRefill}, kPay, {kRepair, kStart}},
        {"short for both", 99, true, true, {}, kPay, {kRefill, kRepair, kStart}},
        {"short for soldiers", 99, true, false, {}, kPay, {kRefill, kStart}},
        {"set aside for soldiers all the same", 100, false, true, {}, kPay, {kRepair, kStart}},
        {"fights as it is", 0, true, true, {}, "m_pBtnCancel", {kStart}},
        {"backs out", 0, true, true, {}, "m_pBtnClose", {}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.name);
        // No answer to a refill is delivered between the rounds, so the team lacks the same things
        // each time and just the elixir and the flags change.
        GetMainPlayer()->SetCrystal(each.elixir);
        SquadMgr::singleton()->setAutoRecoverSoldier(each.autoSoldiers);
        SquadMgr::singleton()->setAutoRecoverSkill(each.autoSkills);
        enterBattle();
        EXPECT_EQ(takeRequestIds(), each.sentAtOnce);
        if (each.answer)
            answer(each.answer);
        EXPECT_EQ(takeRequestIds(), each.sentAfterwards);
        // The screen stays open in one case, when the question was closed without entering. That
        // case stands last because it leaves the dialog behind.
        EXPECT_EQ(isOpen("attack_select"), each.answer && each.sentAfterwards.empty());
    }
}

TEST_F(SquadUITest, NothingIsSentWithoutGemsOrWithoutHeroes)
{
    GetMainPlayer()->SetCredit(0);
    enterBattle();
    screenshot("lineup_offer");
    answer("m_pBtnEnterIcon");
    // Other requests are tolerated here; what must not go out is a refill, a repair or the start
    // of a battle.
    EXPECT_THAT(takeRequestIds(), Not(Contains(AnyOf(kRefill, kRepair, kStart))));
    EXPECT_TRUE(isOpen("attack_select"));

    // Closes whatever is still open, so that the second half opens the screen afresh with the
    // empty team.
    while (CUIDialogManager::closeTopLevelDialog())
        settle();
    SquadMgr::singleton()->setTeamInfo(kTeam, {});
    enterBattle();
    EXPECT_THAT(takeRequestIds(), IsEmpty());
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), Contains(textOf("message_10").str()));
}

// At the end of its leaving animation a slot's cell only asks for its hero to be taken out, here of a team that no
// longer holds him: it stays as the animation left it, at a tenth of its size, and can be tapped out again.
TEST_F(SquadUITest, ASlotsCellEndsItsLeavingByTakingItsHeroOut)
{
    auto* cell = engine::make<SquadCellUI>(SquadCellUI::Place::Slot);
    cell->setPosition({300, 300});
    m_scene.add(cell);
    // The cell is put straight into the scene here, so the test itself registers it for touches
    // before tapping.
    cell->registerTouchDispatcher();
    cell->setHeroInfo({.heroId = 2, .heroIcon = "ui/icon/hero_wren.png", .soldierIcon = {}});
    const Widget button = cell->member("m_pSelHeroBtn");
    const engine::Node* card = button.node()->getParent();
    const engine::TimelinePlayer* timelines = cell->getTimelinePlayer();
    ASSERT_TRUE(timelines);

    tap(button);
    EXPECT_STREQ(timelines->getRunningName(), "ReMove");
    // No name is running any more once the animation has ended, which tells a finished timeline
    // from one still playing.
    settle();
    EXPECT_EQ(timelines->getRunningName(), nullptr);
    EXPECT_FLOAT_EQ(card->getScaleX(), 0.1f);
    EXPECT_THAT(SquadMgr::singleton()->getTeamInfo(kTeam), ElementsAre(1));

    tap(button);
    EXPECT_STREQ(timelines->getRunningName(), "ReMove");
}

// The force that the player has is shown white, whatever colour its key has; a refill within reach keeps its own.
TEST_F(SquadUITest, AForceWithinReachIsWhiteAndACostWithinReachKeepsItsColour)
{
    // A small layout replaces the real one and gives both labels a known starting point: the cost
    // has a colour of its own, #8fe0f5, which is ownColour below.
    m_content.write("resource/ui/attack_select.ccbi", R"(<layout><CUILayer size="100%,100%">
        <label name="m_pAuto_need_energy" text="achievement_name"/><CCNode name="m_pImgEnterCostIcon"/>
        <CCNode name="m_pCClayerSoldiercost"><label name="m_pTextSoldiercost" text="o_lineup_cost" color="#8fe0f5"/>
        </CCNode></CUILayer></layout>)");
    engine::Files::setSearchPaths(std::vector(engine::Files::searchPaths()));
    const auto colourOf = [](const char* name) {
        const auto* label = member("attack_select", name).as<engine::LabelBMFont>();
        // A widget that isn't such a label yields a default colour rather than a null access.
        return label ? label->getColor() : engine::Color3{};
    };
    const engine::Color3 shortOf{220, 82, 32};
    const engine::Color3 ownColour{0x8f, 0xe0, 0xf5};

    // Both amounts are the least that suffice: 6 force and 100 elixir. The second half lowers each
    // by one and expects the colour for a shortage on both labels.
    GetMainPlayer()->setForce(6);
    GetMainPlayer()->SetCrystal(100);
    SquadUI::singleton()->OpenUI(BATTLE_TYPE::Raid, 7, 0);
    settle();
    EXPECT_EQ(colourOf("m_pAuto_need_energy"), engine::kWhite);
    EXPECT_EQ(colourOf("m_pTextSoldiercost"), ownColour);

    // The screen is closed and opened again because the new amounts are to be judged on opening.
    SquadUI::singleton()->closeUI(false);
    settle();
    GetMainPlayer()->setForce(5);
    GetMainPlayer()->SetCrystal(99);
    SquadUI::singleton()->OpenUI(BATTLE_TYPE::Raid, 7, 0);
    settle();
    EXPECT_EQ(colourOf("m_pAuto_need_energy"), shortOf);
    EXPECT_EQ(colourOf("m_pTextSoldiercost"), shortOf);
}

// Both refills go out before the battle request, the soldiers' for the team with its flag set.
TEST_F(SquadUITest, TheRefillsGoOutInTheirLayouts)
{
    // 1000 elixir covers the 160 for both refills, so no question comes between them and the
    // battle request.
    GetMainPlayer()->SetCrystal(1000);
    SquadMgr::singleton()->setAutoRecoverSoldier(true);
    SquadMgr::singleton()->setAutoRecoverSkill(true);
    enterBattle();
    const std::vector<std::string> frames = server.takeFrames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(MessageReader(frames[2]).u16(2), kStart);
    const MessageReader refill(frames[0]);
    // The refill is 16 bytes long, with the team at offset 8 and the flag in the single byte at
    // 12. The three bytes after it must be zero, which the combined check below proves at once: a
    // bit set in one of them would survive the OR.
    EXPECT_EQ(refill.u16(0), 16);
    EXPECT_EQ(refill.u16(2), kRefill);
    EXPECT_EQ(refill.i32(8), kTeam);
    EXPECT_EQ(refill.u8(12), 1);
    EXPECT_EQ(refill.u8(13) | refill.u8(14) | refill.u8(15), 0);
    const MessageReader repair(frames[1]);
    EXPECT_EQ(repair.u16(0), 8);
    EXPECT_EQ(repair.u16(2), kRepair);
}
} // namespace
