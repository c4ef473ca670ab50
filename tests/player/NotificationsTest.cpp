#include "Engine/base/Clock.h"
#include "PlayerDataTest.h"
#include "player/Player.h"

namespace
{
constexpr const char* kHeadLine = "600& & \r\n";

// The clock starts at noon, a point of force takes an hour, and the quiet hours are from 22:00 to 08:00.
class NotificationsTest : public PlayerDataTest
{
protected:
    NotificationsTest()
    {
        give("global", R"(<global><Push Disabletime="79200,28800" Offspacetime="600" Newsspacetime="300"/>
                                  <setting NormalReplySec="3600" NormalReplyForce="1"/></global>)");
        give("text", R"(<texts><group><text Id="message_11" t="100%s force &amp; more"/></group></texts>)");
        player.setPlayerMaxForce(30);
    }

    void beFullIn(int hours)
    {
        player.setForce(30 - hours);
        player.setForceCDTime(3600);
    }

    std::string forceLine(int hours) const
    {
        return std::to_string(m_noon + hours * 3600) + "&100%s force & more&0\r\n";
    }

    std::string file() const { return engine::Files::read(m_content.path() + "torva_notify_file.txt").value_or(""); }

    Player& player = *GetMainPlayer();

private:
    std::time_t m_noon = engine::Clock::wallSeconds();
};
} // namespace

TEST_F(NotificationsTest, TheFileHoldsOneForceLineUntilForceIsFull)
{
    beFullIn(3);
    beFullIn(2);
    EXPECT_EQ(file(), kHeadLine + forceLine(2));
    player.setForce(30);
    EXPECT_EQ(file(), kHeadLine);
}

TEST_F(NotificationsTest, ATimeInTheQuietHoursLeavesTheEarlierLineUntilItHasPassed)
{
    beFullIn(10);
    beFullIn(11);
    EXPECT_EQ(file(), kHeadLine + forceLine(10));

    m_clock.frame(std::chrono::hours(11));
    beFullIn(1);
    EXPECT_EQ(file(), kHeadLine);
    beFullIn(9);
    EXPECT_EQ(file(), kHeadLine + forceLine(20));
}
