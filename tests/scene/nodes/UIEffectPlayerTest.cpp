/*
 * Checks the table of UI effects and the flights started from it. A table file written by the test
 * is read through GetEffect, which shows how attributes map to fields; MoveEffect then flies nodes
 * of the fixture list under a parent in the scene. The player is a singleton that finds running
 * flights by handle, and OnActionEnd is what releases one.
 */
#include "scene/UIEffectPlayer.h"
#include "NodesTest.h"

namespace
{

std::string attributes(int count)
{
    std::string text;
    // The first attribute is the id, so it is 9; the others carry their own index, which lets a
    // parameter's value tell the place it came from.
    for (int index = 0; index < count; ++index)
        text += " a" + std::to_string(index) + "=\"" + std::to_string(index == 0 ? 9 : index) + "\"";
    return text;
}

} // namespace

TEST_F(NodesTest, TheUIEffectTableTakesAttributesByPlaceAndFlightsGetHandles)
{
    // The first two records share the id 7, and the later one wins. The last has just three
    // attributes and is left out.
    m_content.write("resource/xml/act/UIEffect.xml",
                    "<effects>"
                    R"(<e id="7" type="5" x="1" y="2" node="1005" p="0" linger="0.5"/>)"
                    R"(<e a="7" b="6" c="3" d="4" e="1005"/>)"
                    "<e" +
                        attributes(30) + R"(/><e id="8" type="1" short="1"/></effects>)");
    UIEffectPlayer* player = UIEffectPlayer::GetInstance();
    const UIEffectData* second = player->GetEffect(7);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->type, 6);
    EXPECT_EQ(second->third, 3);
    EXPECT_EQ(second->params[0], 1005);
    // Attributes 5 to 29 are the 25 parameters; the 30th is left out.
    const UIEffectData* full = player->GetEffect(9);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->params[0], 4);
    EXPECT_EQ(full->params[24], 28);
    EXPECT_FALSE(player->GetEffect(8));

    EXPECT_EQ(player->PlayEffect(7, nullptr, nullptr, 3), UIEffectPlayer::kNoEffect);
    player->StopEffect(-1);
    player->StopEffect(5);

    engine::Node* parent = m_scene.add(engine::Node::create());
    EXPECT_EQ(player->MoveEffect(3, {}, {100, 0}, parent), UIEffectPlayer::kNoEffect);
    for (const int handle : {1, 2, 3})
        EXPECT_EQ(player->MoveEffect(7, {0, 0}, {150, 0}, parent), handle);
    // The reference keeps the node alive after the player lets go of it, so its parent can still
    // be asked for below.
    const engine::Ref<INode> flying = player->GetRunningNode(2);
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->getParent(), parent);
    advance(1.05f);
    EXPECT_EQ(flying->getPosition(), engine::Point(150, 0));

    // Its frames are stepped every frame, as its type says, until it ends.
    player->OnFrame(0.1f);
    player->OnActionEnd(flying.get());
    EXPECT_FALSE(player->GetRunningNode(2));
    EXPECT_FALSE(flying->getParent());
    // The handle 2 is free again, but the count goes on to 4.
    EXPECT_EQ(player->MoveEffect(7, {0, 0}, {150, 0}, parent), 4);
}
