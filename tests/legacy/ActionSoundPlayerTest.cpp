// The table of the older nodes' action sounds.

#include "legacy/ActionSoundPlayer.h"
#include "support/ScratchContent.h"
#include "support/UITest.h"

namespace
{

// Plays XML tables into a scratch content folder and reads them back through the singleton player,
// so each test writes its table before it asks for the instance.
class ActionSounds : public UITest
{
protected:
    ScratchContent content;
};

TEST_F(ActionSounds, EachNodeKeepsItsLastRecordInSixteenBits)
{
    content.write("xml/act/ActionSound.xml", R"(<Sounds>
        <S NodeId="5" befor_act="1" after_act="2" act_result="3" dead="4"/>
        <S NodeId="7" befor_act="11" dead="70000"/>
        <S NodeId="5" befor_act="21" after_act="22" act_result="23" dead="24"/>
    </Sounds>)");
    ActionSoundPlayer* player = ActionSoundPlayer::GetInstance();
    const ActionSound* five = player->GetActionSound(5);
    ASSERT_NE(five, nullptr);
    // The third record repeats node 5, so its values stand in place of the first record's 1 to 4.
    EXPECT_EQ(five->beforeAction, 21);
    EXPECT_EQ(five->afterAction, 22);
    EXPECT_EQ(five->actionResult, 23);
    EXPECT_EQ(five->death, 24);
    const ActionSound* seven = player->GetActionSound(7);
    ASSERT_NE(seven, nullptr);
    // 70000 does not fit in sixteen bits: 70000 - 65536 = 4464 is what stays.
    EXPECT_EQ(seven->death, 4464);
    EXPECT_EQ(seven->afterAction, 0) << "a missing sound is none";
    EXPECT_EQ(player->GetActionSound(6), nullptr);
    // A null node has to be accepted; the call only needs to return.
    player->PlayActionSound(nullptr, ActionSoundType::Death);
}

TEST_F(ActionSounds, WithoutATableNoNodeHasSounds)
{
    // The text breaks off inside an attribute, so it is not well-formed XML.
    content.write("xml/act/ActionSound.xml", "<Sounds><S NodeId=");
    EXPECT_EQ(ActionSoundPlayer::GetInstance()->GetActionSound(0), nullptr);
}

} // namespace
