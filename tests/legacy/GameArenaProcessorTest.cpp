// The older arena battle's frame driver: its road file, its frame counter and the end of a battle.

#include "legacy/GameArenaProcessor.h"
#include "scene/nodes/INode.h"
#include "session/legacy/GameBattlePlayer.h"
#include "support/ScratchContent.h"
#include "support/UITest.h"

#include <cmath>

namespace
{

// Drives the arena processor frame by frame and reads its state, frame counter and winner. The
// processor is created at the first call of processor(), which leaves a test time to write its
// road file before that.
class ArenaProcessor : public UITest
{
protected:
    ~ArenaProcessor() override { GameArenaProcessor::Release(); }

    GameArenaProcessor* processor()
    {
        // The pointer is cached, so after GameArenaProcessor::Release() it is stale; a test that
        // releases must go through Instance() again.
        if (!m_processor)
            m_processor = GameArenaProcessor::Instance();
        return m_processor;
    }

    // One building in each camp keeps the battle going.
    void standBuildings()
    {
        // The records have no node, and camp and category are not filled in here. A test that
        // deletes one sets those two first.
        GameBattlePolicy* policy = GameBattlePolicy::Instance();
        for (E_Game_Camp_State camp : {E_Camp_Attacker, E_Camp_Defender})
            policy->addBattleBuilding(camp, policy->addBattleINode(nullptr));
    }

    ScratchContent content;

private:
    GameArenaProcessor* m_processor = nullptr;
};

// Turns the road into plain pairs, which EXPECT_EQ can compare and print.
std::vector<std::pair<int, int>> pointsOf(const std::vector<ArenaRoadPoint>& road)
{
    std::vector<std::pair<int, int>> points;
    for (const ArenaRoadPoint& point : road)
        points.emplace_back(point.x, point.y);
    return points;
}

using Points = std::vector<std::pair<int, int>>;

TEST_F(ArenaProcessor, RoadsOfOneTypeFollowOneAnotherAndUnknownTypesAreSkipped)
{
    content.write("cc_data/ArenaRoad.xml", R"(<Roads Winhonor="30" Losehonor="-2">
        <Road Type="1"><P PosX="1" PosY="2"/><P PosX="3"/></Road>
        <Road Type="3"><P PosX="50" PosY="50"/></Road>
        <Road Type="0"><P PosX="-7" PosY="8"/></Road>
        <Road><P PosY="9"/></Road>
        <Road Type="1"><P PosX="5" PosY="6"/><P PosX="7" PosY="8"/></Road>
    </Roads>)");
    // Both roads of type 1 are joined in file order. The point without PosY takes the 2 of the
    // point before it, giving (3, 2).
    EXPECT_EQ(pointsOf(processor()->GetArenaRoad(1)), (Points{{1, 2}, {3, 2}, {5, 6}, {7, 8}}));
    // The carried value does not cross into the next road: the last point has no PosX and gets 0,
    // not -7.
    EXPECT_EQ(pointsOf(processor()->GetArenaRoad(0)), (Points{{-7, 8}, {0, 9}})) << "a road without a type keeps 0";
    EXPECT_TRUE(processor()->GetArenaRoad(2).empty());
    // A type outside the table, such as 5, answers with road 0, while the known type 2 without
    // points stays empty.
    EXPECT_EQ(pointsOf(processor()->GetArenaRoad(5)), pointsOf(processor()->GetArenaRoad(0)));
    EXPECT_EQ(processor()->GetHonor(E_Camp_Defender), 30);
    // The honour is kept in an unsigned byte, so -2 reads as 256 - 2 = 254.
    EXPECT_EQ(processor()->GetHonor(E_Camp_Attacker), 254);
    EXPECT_EQ(processor()->GetArenaPlayer(0), 1);
}

TEST_F(ArenaProcessor, WithoutARoadFileTheRoadsAreEmptyAndTheHonoursZero)
{
    EXPECT_TRUE(processor()->GetArenaRoad(0).empty());
    EXPECT_EQ(processor()->GetHonor(E_Camp_Attacker), 0);
    EXPECT_EQ(processor()->GetHonor(E_Camp_Defender), 0);

    content.write("cc_data/ArenaRoad.xml", R"(<Roads Winhonor="12"/>)");
    // The processor already exists from the checks above, so the new file has to be loaded
    // explicitly.
    processor()->LoadRoad();
    EXPECT_EQ(processor()->GetHonor(E_Camp_Attacker), 12) << "the lose honour defaults to the win honour";
}

TEST_F(ArenaProcessor, ARunningBattleCountsItsFramesAndMilliseconds)
{
    standBuildings();
    processor()->SetState(12);
    processor()->Run(0.04f);
    // While the battle runs the state is a clock in milliseconds: 12 + 0.04 s * 1000 = 52.
    EXPECT_EQ(processor()->GetState(), 52u);
    EXPECT_EQ(m_battleFPS, 1);
    // Negative and NaN steps leave the clock alone but still count as frames, so the counter goes
    // from 1 to 3.
    processor()->Run(-1);
    processor()->Run(NAN);
    EXPECT_EQ(processor()->GetState(), 52u) << "a step back in time adds nothing";
    EXPECT_EQ(m_battleFPS, 3);
    processor()->SetState(0);
    processor()->Run(1);
    EXPECT_EQ(m_battleFPS, 3) << "an idle processor stands still";
}

TEST_F(ArenaProcessor, TheLastBuildingOfACampStartsANineFrameCountdownToTheEnd)
{
    standBuildings();
    GameBattlePolicy* policy = GameBattlePolicy::Instance();
    const auto node = engine::makeRef<INode>();
    // Heroes are only told apart by their addresses.
    int heroRecord = 0;
    Hero* hero = reinterpret_cast<Hero*>(&heroRecord);
    processor()->addAttackerHero(node, hero, 3);
    processor()->addDefenderHero(nullptr, hero, 3);
    EXPECT_EQ(processor()->attackerHeroes().size(), 1u);
    EXPECT_TRUE(processor()->defenderHeroes().empty()) << "an entry without a node is ignored";

    processor()->SetState(100);
    srt_BattleVar* last = *policy->getFortification(E_Camp_Defender)->begin();
    // deleteINode needs the camp and category to find the lists that hold the record.
    last->camp = E_Camp_Defender;
    last->category = 2;
    policy->deleteINode(last);
    // Deleting the building decides nothing yet; the next frames do.
    EXPECT_EQ(processor()->getWinner(), 0);
    processor()->Run(0.02f);
    // The clock stood at 100 and would have become 120. Instead the state restarts at 1 and now
    // counts frames, one per Run whatever the time step.
    EXPECT_EQ(processor()->GetState(), 1u);
    for (int frame = 2; frame <= 9; ++frame)
    {
        processor()->Run(0.02f);
        EXPECT_EQ(processor()->GetState(), static_cast<unsigned>(frame));
    }
    // The tenth frame after the loss clears the battle and brings the processor back to idle.
    processor()->Run(0.02f);
    EXPECT_EQ(processor()->GetState(), 0u);
    EXPECT_EQ(m_battleFPS, 0);
    EXPECT_TRUE(policy->allObjects().empty()) << "the battle's records are gone";
    EXPECT_TRUE(processor()->attackerHeroes().empty());
    EXPECT_EQ(processor()->getWinner(), 1) << "camp 0 has no buildings left";
}

TEST_F(ArenaProcessor, ReleaseTakesThePolicyWithIt)
{
    processor();
    GameArenaProcessor::Release();
    // The policy is asked for first, so this instance is not one that a new processor has made.
    GameBattlePolicy* fresh = GameBattlePolicy::Instance();
    EXPECT_TRUE(fresh->allObjects().empty());
    EXPECT_EQ(GameArenaProcessor::Instance()->GetState(), 0u);
}

} // namespace
