/*
 * Checks how the node manager turns a node list and its XML or binary files into records and
 * nodes, and how nodes then change level, flash and play frames. The manager tests write their
 * files and then call setList, which clears the manager, so the next GetInstance works from the
 * new list. The list's scale base of 2 runs through the expected numbers: nodes are enlarged by
 * it, while lengths in kind records and part positions are halved. The flashing and frame tests
 * use a small picture node instead, and the last test weighs large files against a budget.
 */
#include "scene/nodes/NodeManager.h"

#include "Engine/base/Log.h"
#include "Engine/base/Scheduler.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/AStarWalk.h"
#include "scene/nodes/INode.h"
#include "support/UITest.h"

#include <filesystem>

namespace
{

// Packs each value into two bytes, low byte first, as the binary node files hold their numbers.
// 300 becomes 0x2C 0x01 and -5 becomes 0xFB 0xFF, so negative offsets keep their sign; bits above
// the sixteenth are dropped.
std::string words(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
        bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    return bytes;
}

class SceneNodes : public UITest
{
protected:
    void addFile(const std::string& name, const std::string& content) const
    {
        m_content.write("resource/xml/node/" + name, content);
    }

    // The scale base is 2, so scaled values are half the file's.
    void setList(const std::string& groups) const
    {
        // Clearing keeps the manager from serving records of the list that an earlier call wrote.
        NodeManager::Clear();
        addFile("NodeList.xml", R"(<Nodes NodeScaleBase="2">)" + groups + "</Nodes>");
    }

    // The node of a list whose only entry has this file.
    INode* nodeOf(eNodeType type, const std::string& file) const
    {
        // The file name is the same on every call, so a call overwrites the content of the one
        // before, and setList clears the manager. Take the node and its record anew after each
        // call, as the binary test does with its info pointer.
        addFile("only", file);
        setList(R"(<Node Id="7"><Level Id="1" FileName="only" Type=")" + std::to_string(static_cast<int>(type)) +
                R"("/></Node>)");
        return NodeManager::GetInstance()->GetNode(7, 1);
    }
};

// Member initializers run before the constructor's body, so addChild gets a created sprite
// although the field is declared further down.
struct PictureNode : INode
{
    PictureNode() { addChild(picture); }
    engine::Sprite* GetTextureBase() const override { return picture; }

    engine::Sprite* picture = engine::Sprite::create();
};

} // namespace

// Id 7 lists level 1 twice and the later entry counts, which is why 1 is expected for its ruins
// and not 9.
TEST_F(SceneNodes, AMissingLevelFallsBackToTheNearestLowerOne)
{
    setList(R"(<Node Id="7"><L Id="1" Type="15" Ruins="9"/><L Id="1" Type="15" Ruins="1"/>
                            <L Id="3" Type="15" Ruins="3" scale="2"/></Node>
               <Node Id="8"><L Id="2" Type="15"/></Node>
               <Node Id="9"><L Id="1" Type="6"/><L Id="2" Type="24"/><L Id="3" Type="0" FileName="gone"/></Node>)");
    NodeManager* nodes = NodeManager::GetInstance();
    // Levels under 1 are treated as level 1, while 2 goes down to 1 and 7 down to 3.
    for (const auto& [level, found] : {std::pair{-4, 1}, {0, 1}, {2, 1}, {3, 3}, {7, 3}})
        EXPECT_EQ(nodes->GetNode(7, level)->GetNodeInfo()->ruins, found) << level;
    // Id 6 is not listed, and id 8 begins at level 2, so a request for level 1 finds nothing at or
    // below it.
    for (const auto& [id, level] : {std::pair{6, 1}, {8, 1}, {9, 1}, {9, 2}, {9, 3}})
        EXPECT_FALSE(nodes->GetNode(id, level)) << id << " at " << level;

    INode* node = nodes->GetNode(7, 1);
    EXPECT_EQ(node->getScale(), 2);
    // Level 2 resolves to level 1, which the node already has, so nothing changes and the answer
    // is false. Level 3 has an entry of its own with scale 2, and the node's scale becomes 2 * 2 =
    // 4.
    EXPECT_FALSE(nodes->UpdateNodeLevel(node, 2));
    EXPECT_TRUE(nodes->UpdateNodeLevel(node, 3));
    EXPECT_EQ(node->getScale(), 4);
    EXPECT_FALSE(nodes->UpdateNodeId(node, 8));
}

TEST_F(SceneNodes, AStatesFileGivesFootprintAttackPointsAndTips)
{
    INode* node = nodeOf(eNodeType::MovingAction, R"(<n><states><s Id="259" FrameCount="4" Delay="250" FileName="a%d"/>
        </states><base width="3" height="2" offsetX="40" offsetY="0" Road="1"/><attack><p Id="2" x="5" y="6"/></attack>
        <blend src="1" dest="771"/></n>)");
    const NodeInfo& info = *node->GetNodeInfo();
    EXPECT_EQ(node->moveType, 3);
    EXPECT_EQ(info.fullWidth, 5);
    EXPECT_EQ(info.blendDestination, 771);
    // The file's delay is in milliseconds and the record's in seconds: 250 becomes 0.25. The state
    // is found under 3 because only the low byte of its id counts, 259 being 256 + 3.
    EXPECT_EQ(info.states.at(3).timing->delay, 0.25f);
    EXPECT_EQ(info.states.at(3).filePattern, "a%d.pvr.ccz");

    int x = 0;
    int y = 0;
    // An attack point belongs to a direction. The file has one for direction 2 only, so the node
    // finds none until it faces that way.
    EXPECT_FALSE(node->GetAttackPoint(&x, &y));
    node->direction = 2;
    EXPECT_TRUE(node->GetAttackPoint(&x, &y));
    EXPECT_EQ(y, 6);

    // The node is drawn at scale 2, so a tip is shrunk to 1/2 to keep its own size, and the offset
    // of 40 turns into -20 in the node's units. Removing the tip has to give it back its scale of
    // 1.
    engine::Node* tip = engine::Node::create();
    node->AddTip(tip);
    EXPECT_EQ(tip->getPositionX(), -20);
    EXPECT_EQ(tip->getScale(), 0.5f);
    node->RemoveTip(tip);
    EXPECT_EQ(tip->getScale(), 1);
}

TEST_F(SceneNodes, ABinaryStateFileMayChangeTheTypeAndEndAnywhereInItsTrailer)
{
    // The three pairs at the end are frame offsets, stored in one run after both states: state 1
    // takes (1, 2) and (3, 4), and state 5 begins with (-5, 6).
    const std::string twoStates = words({3, 2, -1, 1, 2}) + words({1, 100, 0, 0, 0, 1, 2}) +
                                  words({5, 50, 70, 30, 9, 1, 4}) + words({1, 2, 3, 4, -5, 6});
    // The trailer is 16 bytes: four words with the blend values, a count byte of 2, the two holds
    // 0 and 300, the end pause 150 and a flag byte for hiding.
    const std::string trailer = words({1, 0, 771, 0}) + '\2' + words({0, 300, 150}) + '\1';
    const NodeInfo* info = nodeOf(eNodeType::Data, twoStates + trailer)->GetNodeInfo();
    EXPECT_EQ(info->type, eNodeType::Data);
    EXPECT_EQ(info->states.at(1).frameOffsets.size(), 2u);
    EXPECT_EQ(info->states.at(5).frameOffsets.at(0), (NodeOffset{-5, 6}));
    EXPECT_EQ(info->states.at(5).timing->angleStep, 30);
    EXPECT_EQ(info->states.at(5).filePattern, "animation/7/5_%d.png.pvr.ccz");
    EXPECT_THAT(info->holds, testing::ElementsAre(0, 300));
    EXPECT_EQ(info->endPauseMs, 150);
    EXPECT_TRUE(info->hideAtEnd);

    // Ten bytes reach past the blend values and the count into the middle of the first hold. What
    // was read whole is kept and the holds stay empty.
    info = nodeOf(eNodeType::Data, twoStates + trailer.substr(0, 10))->GetNodeInfo();
    EXPECT_EQ(info->blendDestination, 771);
    EXPECT_TRUE(info->holds.empty());
    // The states themselves must be complete: one byte less in the last offset and there is no
    // node at all.
    EXPECT_FALSE(nodeOf(eNodeType::Data, twoStates.substr(0, twoStates.size() - 1)));

    // The list says Data here too, but the content of this file turns the record into a Static
    // one.
    info = nodeOf(eNodeType::Data, words({1, 1, -1, 0, 1}) + words({0, 0, 0, 0, 0, 0, 1}))->GetNodeInfo();
    EXPECT_EQ(info->type, eNodeType::Static);
}

TEST_F(SceneNodes, ARoleFileNamesItsFolderAndItsAttackPoints)
{
    // The first byte is the length of the folder name that follows. The name contains %s on
    // purpose: it must reach the pattern as plain text, leaving the frame's %d as it is.
    std::string file = std::string("\3%s!\7?\1?");
    for (int state = 10; state < 15; ++state)
        file += words({state, 100, 60, 1, state, 0});
    // After the four blend words come five more, which make two attack points; the word left over
    // makes none.
    const NodeInfo& info = *nodeOf(eNodeType::Role, file + words({1, 0, 771, 0, 1, 2, 3, 4, 5}))->GetNodeInfo();
    EXPECT_EQ(info.roleValue, 7);
    EXPECT_EQ(info.states.at(14).filePattern, "animation/%s!/14%d.png.pvr.ccz");
    EXPECT_EQ(info.states.at(14).frameOffsets.at(0).x, 14);
    EXPECT_EQ(info.attackPoints.size(), 2u);
}

TEST_F(SceneNodes, KindRecordsAreScaledToTheNodesUnits)
{
    INode* node = nodeOf(eNodeType::Explode, R"(<n><all><e Id="1" FragCount="8" MoveType="2">
        <p Random_r="15" XSpeed="10" XSpeedVar="4" Life="3" FileName="spark"><r x="2" y="4" w="6" h="8"/></p>
        <p Life="4"/><p Life="5"/></e></all></n>)");
    const auto& burst = std::get<ExplodeInfo>(node->GetNodeInfo()->kindRecords.at(1));
    EXPECT_EQ(node->moveType, 2);
    // Halving whole numbers drops the remainder, so 15 gives 7. The vertical spread is absent from
    // the file and keeps -999, which is not halved.
    EXPECT_EQ(burst.firstParticle->spreadX, 7);
    EXPECT_EQ(burst.firstParticle->spreadY, -999);
    EXPECT_EQ(burst.firstParticle->xSpeed.variance, 2);
    EXPECT_EQ(burst.firstParticle->rects.at(0), engine::Rect(1, 2, 3, 4));
    // Of three particles the first stays first and the last one becomes the second, so the life is
    // 5 and not 4.
    EXPECT_EQ(burst.secondParticle->life.value, 5);

    addFile("frames", words({1, 1, 0, 0, 1}) + words({2, 0, 0, 0, 0, 0, 0}));
    node = nodeOf(eNodeType::EffectWithStates, R"(<n><all><s Id="1" FileName="e" NodeFile="frames">
        <step z="69" b="1.5" a="2"/></s></all><base offsetX="9"/></n>)");
    const NodeInfo& effect = *node->GetNodeInfo();
    const EffectData& step = std::get<EffectSteps>(effect.kindRecords.at(1)).at(0);
    EXPECT_EQ(step.kind, 69);
    // Step values keep the order of the file, not of their names: b comes first with 1.5, then a
    // with 2.
    EXPECT_EQ(step.values[1], 2);
    // The frames file supplies state 2 but must not replace the type that the list gave.
    EXPECT_EQ(effect.type, eNodeType::EffectWithStates);
    EXPECT_EQ(effect.offsetX, 9);
    EXPECT_TRUE(effect.states.contains(2));
}

TEST_F(SceneNodes, ACompositeSkipsUnknownPartsAndItself)
{
    addFile("mix", R"(<n><parts><p Id="1" x="0" y="0"/><p Id="2" x="10" y="20"/><p Id="3" x="0" y="0"/></parts></n>)");
    setList(R"(<N Id="1"><L Id="1" Type="2" FileName="mix"/></N><N Id="2"><L Id="1" Type="17"/></N>)");
    const INode* composite = NodeManager::GetInstance()->GetNode(1, 1);
    // Part 1 is the composite itself and part 3 is not in the list. Leaving out the first keeps
    // the composite from building itself without end.
    ASSERT_EQ(composite->getChildrenCount(), 1);
    EXPECT_EQ(composite->getChildren().front()->getPosition(), engine::Point(5, 10));
    // The composite already carries the base scale of 2; a part scaled as well would be drawn four
    // times its size.
    EXPECT_EQ(composite->getChildren().front()->getScale(), 1);
}

// Both composites read the same mix file with the same turning part, so only their types can make
// the difference.
TEST_F(SceneNodes, AMovingCompositeKeepsItsOwnMoveTypeWhileAPlainOneTakesItsPartsOne)
{
    addFile("mix", R"(<n><parts><p Id="3" x="0" y="0"/></parts></n>)");
    addFile("spin", R"(<n><states><s Id="1" FrameCount="1" Delay="100" FileName="s%d"/></states></n>)");
    setList(R"(<N Id="1"><L Id="1" Type="2" FileName="mix"/></N><N Id="2"><L Id="1" Type="18" FileName="mix"/></N>
               <N Id="3"><L Id="1" Type="16" FileName="spin"/></N>)");
    // A turning part moves by turning (2); a type 18 composite is a moving one (3) once its parts are in.
    for (const auto& [id, moveType] : {std::pair{1, 2}, {2, 3}})
    {
        const INode* composite = NodeManager::GetInstance()->GetNode(id, 1);
        ASSERT_TRUE(composite);
        ASSERT_EQ(composite->getChildrenCount(), 1) << id;
        EXPECT_EQ(composite->moveType, moveType) << id;
    }
}

TEST_F(SceneNodes, FlashingEndsOnThePicturesOwnColour)
{
    const engine::Ref<PictureNode> node = m_scene.add(engine::make<PictureNode>());
    node->RunFlashing();
    advance(0.8f);
    EXPECT_EQ(node->picture->getColor().r, 155);
    advance(0.2f);
    // Flashing is stopped midway, yet the picture must return to white and leave no action
    // running.
    node->StopFlashing();
    advance(0.5f);
    EXPECT_EQ(node->picture->getColor(), engine::kWhite);
    EXPECT_EQ(node->picture->numberOfRunningActions(), 0);
}

TEST_F(SceneNodes, ANodePlayedWithoutAMapStepsItsFramesOnOrOffTheScene)
{
    engine::Scheduler& scheduler = engine::Scheduler::shared();
    const auto node = engine::makeRef<PictureNode>();
    // Playing starts before the node has a parent, and the frames must run even so. Removal
    // without cleanup keeps the schedule but pauses it, and adding the node again resumes it.
    node->PlayWithoutMap();
    EXPECT_TRUE(node->isScheduled("frames"));
    EXPECT_FALSE(scheduler.isTargetPaused(node.get()));

    m_scene.add(node.get());
    node->removeFromParentAndCleanup(false);
    EXPECT_TRUE(scheduler.isTargetPaused(node.get()));
    m_scene.add(node.get());
    EXPECT_FALSE(scheduler.isTargetPaused(node.get()));
}

TEST(DisplayRandom, DrawsStayBelowTheirCount)
{
    for (int draw = 0; draw < 100; ++draw)
    {
        // The counts run through -1, 0 and 1, for which 0 is the only answer.
        EXPECT_EQ(AStarWalk::Instance()->randGet(draw % 3 - 1), 0);
        EXPECT_LT(AStarWalk::Instance()->randGet(5), 5);
    }
}

// The node files read stay with their records: those read together stay within their budget, weighed before each is
// read, and one past it makes no node and is named once however often its node is asked for.
TEST_F(SceneNodes, TheNodeFilesReadStayWithinTheirBudget)
{
    constexpr int kFitting = 5; // Of 12 MB each, within 64 MB.
    // The padding sits in an XML comment, so the file weighs 12 MB while its record holds a single
    // entry. Five files make 60 MB; a sixth would make 72.
    addFile("big_0", R"(<n><all><e Id="1" FragCount="8"/></all><!--)" + std::string(12 << 20, 'x') + "--></n>");
    std::string list;
    for (int index = 0; index <= kFitting; ++index)
    {
        // Hard links give the same bytes further names without writing them again, and each name
        // still counts as a file of its own.
        if (index > 0)
            std::filesystem::create_hard_link(m_content.path() + "/resource/xml/node/big_0",
                                              m_content.path() + "/resource/xml/node/big_" + std::to_string(index));
        list += "<N Id=\"" + std::to_string(index + 1) + "\"><L Id=\"1\" Type=\"8\" FileName=\"big_" +
                std::to_string(index) + "\"/></N>";
    }
    setList(list);
    engine::setVerboseLogging(true);
    testing::internal::CaptureStderr();
    // The second round asks for everything again: the five nodes must still come, without their
    // files counting twice, and the refused one must stay refused.
    for (int round = 0; round < 2; ++round)
    {
        for (int index = 0; index < kFitting; ++index)
            EXPECT_TRUE(NodeManager::GetInstance()->GetNode(index + 1, 1)) << index;
        EXPECT_FALSE(NodeManager::GetInstance()->GetNode(kFitting + 1, 1));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    engine::setVerboseLogging(false);
    const std::string named = "its file \"big_5\" is not read";
    EXPECT_NE(log.find(named), std::string::npos) << log;
    // Equal first and last positions mean the message occurs once. They would also be equal if it
    // never occurred, hence the check before.
    EXPECT_EQ(log.find(named), log.rfind(named));
}
