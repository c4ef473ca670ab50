/*
 * Taps the apply button on a world chat row that shows a guild's invitation, and checks by the
 * requests sent that an application goes out only with a guild hall and without a guild.
 */
#include "Engine/nodes/Control.h"
#include "screens/chat/ChatCells.h"
#include "screens/chat/ChatUI.h"
#include "support/CityTest.h"
#include "ui/TipUIMgr.h"

using namespace testing;

namespace
{
constexpr int kGuildHall = 5;

struct GuildInvitation : CityTest
{
    // A row that shows the invitation of guild 88, whose flag and power stand in the ids.
    void SetUp() override
    {
        CityTest::SetUp();
        m_server->deliver(
            serverFrame(1012, 136).i64(8, 2).i64(16, 23000).i32(24, 88).i32(28, 3).text(36, 32, "Ironwood"));
        // The row is created after the message has arrived, since showCell(0) shows the first one
        // there is.
        row = ChatCellUI::createCell<ChatWorldCellUI>();
        ASSERT_TRUE(row);
        row->showCell(0);
        m_server->takeRequests();
    }

    void apply() const
    {
        auto* button = row->members().find<engine::Control>("m_pBtnApply");
        ASSERT_TRUE(button);
        button->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
    }

    engine::Ref<ChatWorldCellUI> row;
};

TEST_F(GuildInvitation, AnApplicationNeedsAGuildHallAndNoGuild)
{
    apply();
    EXPECT_THAT(m_server->takeRequests(), IsEmpty()) << "there is no guild hall";

    addBuilding({.type = kGuildHall});
    apply();
    // The third number is the guild in little-endian hex: 88 is 0x58.
    EXPECT_THAT(m_server->takeRequests(), ElementsAre("2219: 05040302 01000000 58000000 00000000"));

    // Puts the player into guild 77; the same tap must no longer apply.
    m_server->deliver(serverFrame(2202, 424).i32(4, 77));
    apply();
    EXPECT_THAT(m_server->takeRequests(), Not(Contains(StartsWith("2219")))) << "the player is in a guild";
}
} // namespace
