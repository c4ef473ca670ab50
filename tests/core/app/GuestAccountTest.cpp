// The first launch of a device without an account: the guest requests of the login road and what the player sees.

#include "screens/login/LoginUI.h"
#include "support/LaunchedGame.h"
#include "ui/text/Localised.h"

#include <filesystem>

using namespace std::chrono_literals;

namespace
{
class GuestAccount : public LaunchedGame
{
protected:
    GuestAccount()
    {
        std::filesystem::remove(m_data.path() + "user.tmp");
        m_content.write("resource/xml/url.xml",
                        R"(<config><setting Version="1.2.3" MaxName="12"/>
                       <url GameID="77" ClientSign="5" ClientSign2="6" LoginCollect=")" +
                            m_web.host() + R"(/stats;" QuvUrl=")" + m_web.host() +
                            R"(/guest?d=%s&amp;t=%s&amp;s=%s&amp;g=%d" Url=")" + m_web.host() +
                            R"(/list" CashShopUrl=")" + m_web.host() + R"(/prices"/></config>)");
    }
};

// Each request is reported as the account step; after the third has failed the player is told the count.
TEST_F(GuestAccount, ThreeUnansweredRequestsEndInTheNoServerAlert)
{
    launch();
    for (int exchange = 0; exchange < 5; ++exchange)
    {
        run(50ms);
        m_web.exchange();
    }

    std::vector<std::string> asked;
    for (const standin::WebRequest& request : m_web.requests())
        asked.push_back(request.path + " " + request.parameter("step"));
    EXPECT_THAT(asked,
                testing::ElementsAre("/guest ", "/stats 1000", "/guest ", "/stats 1000", "/guest ", "/stats 1000"));
    EXPECT_EQ(LoginUI::singleton()->member("m_pTextLoginInfo").text(),
              "The account service did not answer in 3 tries.");
    EXPECT_EQ(alertText(), textOf("error_28"));
}
} // namespace
