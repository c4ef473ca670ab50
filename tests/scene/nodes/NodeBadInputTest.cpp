#include "Engine/base/Log.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"
#include "NodesTest.h"
#include "scene/nodes/ActionManager.h"
#include "scene/nodes/kinds/ChimneyNode.h"

namespace
{

// Plays every state of the node and steps its frames for a while.
void playAll(INode& node)
{
    for (const auto& [id, state] : std::map<int, NodeStatus>(node.GetNodeInfo()->states))
    {
        node.Play(id, 0, false);
        node.MoveTo(1, 30, 40);
        for (int step = 0; step < 5; ++step)
            ActionManager::GetInstance()->UpdateNodeFrame(&node, 0.1f);
    }
}

} // namespace

TEST_F(NodesTest, CutOrDamagedBinaryNodeFilesAreRefusedWithALogLine)
{
    engine::recordLog();
    const std::string states = stateFile(-1, {{0, 100, 4, 0}, {1, 100, 1, 1}, {2, 10, 2, 2}}, trailer({2, 500}, 150));
    std::string role = Bytes().u8(4).text("hero").u8(0).u8(0).u8(1).u8(0).str();
    for (const int state : {10, 11, 12, 13, 14})
        role += Bytes().i16({state, 100, 60, 1, 0, 0}).str();
    // A count far beyond the bytes that follow.
    const std::string huge = Bytes().i16({1, 1, -1, 0, 32767}).i16({0, 100, 0, 0, 0, 32767, 0}).str();

    for (const auto& [id, file] : {std::pair{kDataNode, states}, {kRoleNode, role}, {kDataNode, huge}})
    {
        bool refused = false;
        for (std::size_t length = 0; length <= file.size(); ++length)
        {
            NodeManager::Clear();
            addFile(id == kDataNode ? "1003" : "1009", file.substr(0, length));
            const engine::Ref<INode> made = m_scene.add(node(id));
            if (!made)
            {
                refused = true;
                continue;
            }
            playAll(*made);
            advance();
        }
        EXPECT_TRUE(refused) << id;
    }
    EXPECT_TRUE(
        engine::logContains("node 1003 at level 1: its file \"1003\" is missing, cut short or not well formed"));
    EXPECT_TRUE(engine::logContains("node 1009 at level 1"));
}

TEST_F(NodesTest, DamagedEffectScriptsAndRecordsPlayWithoutEndlessWork)
{
    engine::recordLog();
    EXPECT_FALSE(nodeOf(eNodeType::Effect, R"(<n><all><s Id="0" FileName="x"><e k="69" a="0.1")"));
    EXPECT_TRUE(engine::logContains("node 7 at level 1: its file \"only\""));

    const std::string steps[] = {
        R"(<e k="69" a="0" b="3e38" c="0.9999999"/>)",    R"(<e k="58" a="0" b="1" c="1" d="3e9"/>)",
        R"(<e k="53" a="0" b="nan" c="inf" d="-1e30"/>)", R"(<e k="70" a="1e30" b="0" c="1" d="1"/>)",
        R"(<e k="55" a="0" b="inf" c="nan" d="1"/>)",     R"(<e k="56" a="-5" b="1e9" c="nan"/>)",
        R"(<e k="1" a="0" b="0" c="0" d="0" e="1"/>)",    R"(<e k="60" a="nan"/>)"};
    for (const std::string& step : steps)
    {
        INode* effect = m_scene.add(nodeOf(
            eNodeType::Effect, R"(<n><all><s Id="0" FileName="animation/1008/0_%d.png">)" + step + "</s></all></n>"));
        ASSERT_TRUE(effect) << step;
        effect->Play(0);
        advance(0.2f);
        effect->removeFromParent();
    }
    EXPECT_TRUE(engine::logContains("an effect step asks for"));

    // Records that divide by what they hold: a flight without a time, smoke that takes none, a line of no length.
    addFile("zero", R"(<n><all><r Id="0" WhiteSmokeDuration="0" SmokeNum="3" PopInterval="0" Interval="0"
        ActionId="1000" Duration="0" MinValue="0" MaxValue="0"/></all></n>)");
    for (const int type : {7, 10, 9})
    {
        setList(R"(<Node Id="1"><Level Id="1" Type=")" + std::to_string(type) +
                R"(" FileName="zero"/></Node><Node Id="1000"><Level Id="1" Type="0" FileName="a1000.xml"/></Node>)");
        INode* zero = m_scene.add(node(1));
        ASSERT_TRUE(zero) << type;
        zero->Play(0);
        zero->MoveTo(1, 0, 50);
        advance(0.1f);
    }
}

// A record that asks for many puffs a pop made a sprite for each, and searched them all again for each puff: some
// thousands took seconds, and millions all the memory there is. A chimney shows up to twice what its record keeps
// standing (a pop's puffs for each pop within one fade, and the pop's own), and never more than 8,192.
TEST_F(NodesTest, AChimneyShowsAtMostTwiceThePuffsItsRecordKeepsStanding)
{
    engine::recordLog();
    struct Case
    {
        const char* count;
        const char* seconds;
        const char* endAlpha;
        std::size_t most;
    };
    const Case cases[] = {
        {"5000", "2", "0", 8192},       // twice 5000 × (20 + 1), past the most of any chimney
        {"2000000000", "2", "0", 8192}, // at the first pop
        {"3", "0.001", "101", 12},      // 3 × (1 + 1) × 2; its alpha wraps below the end, so none ever fades
    };
    for (int id = 0; id < 3; ++id)
    {
        const Case& smoke = cases[id];
        const std::string record =
            "<n><all><r Id=\"" + std::to_string(id) + "\" SmokeNum=\"" + smoke.count + "\" WhiteSmokeDuration=\"" +
            smoke.seconds + "\" EndAlpha=\"" + smoke.endAlpha +
            "\" PopInterval=\"0.1\" BeginAlpha=\"100\" BeginScale=\"1\" EndScale=\"1\"/></all></n>";
        auto* chimney = static_cast<ChimneyNode*>(m_scene.add(nodeOf(eNodeType::Chimney, record)));
        ASSERT_TRUE(chimney);
        chimney->Play(id);
        for (int pop = 0; pop < 6; ++pop)
            chimney->OnFrame(0.2f);
        ASSERT_EQ(chimney->GetSmokeBatch()->getChildren().size(), smoke.most) << smoke.count;
        const std::string said = "chimney smoke " + std::to_string(id) + " asks for more than the " +
                                 std::to_string(smoke.most) + " puffs that it shows at once";
        EXPECT_TRUE(engine::logContains(said)) << said;
        chimney->removeFromParent();
        NodeManager::Clear();
    }
}
