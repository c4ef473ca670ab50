/*
 * Runs the launched game against a web server owned by the test and follows one link offer until
 * it is completed. The replies are lined up first, then entering the city and the view callback
 * lead to the exchanges that use them. The show itself comes later, so the test lets time pass
 * before it looks at the counters and the saved data.
 */
#include "Engine/io/Files.h"
#include "core/app/CGlobalControl.h"
#include "screens/activity/LinkExtensionUI.h"
#include "support/LaunchedGame.h"
#include "support/Paths.h"

using namespace std::chrono_literals;

namespace
{
class LinkExtensionOffer : public LaunchedGame
{
protected:
    LinkExtensionOffer()
    {
        // Both addresses lead to the test's own web server. The ampersands are written as &amp;
        // because this is XML; the parser turns them back into plain ones.
        m_content.write("resource/xml/url.xml",
                        R"(<config><setting Version="1.2.3" MaxName="12"/><url GameID="77" Url=")" + m_web.host() +
                            R"(/list" SoftwareExtensionUrlGetData=")" + m_web.host() +
                            R"(/offer?g=%d&amp;u=%s&amp;p=%s&amp;a=%s&amp;b=%s&amp;c=%s"/></config>)");
    }

    void replyOffer()
    {
        m_web.reply(R"({"error":0,"result":{"title":"Harbour","img":")" + m_web.host() +
                    R"(/offer.png","click_url":"https://store.example/harbour","target_app_sign":"harbour"}})");
    }
    void replyPicture()
    {
        m_web.reply(engine::Files::read(sampleContentFolder() + "resource/ui/kit/bar_track.png").value());
    }
};

// A show that the completed offer keeps from appearing still counts, dates the day and is saved.
TEST_F(LinkExtensionOffer, AnOfferCompletedAfterItsPictureCameStillCountsItsShow)
{
    CGlobalControl::singleton()->setLinkShowFlag(true);
    replyOffer();
    replyPicture();
    // The replies stand in the order offer, picture, completion. This last one leaves the offer
    // completed.
    m_web.reply(R"({"error":20003})");
    enterCity();
    m_web.exchange();
    LinkExtensionUI* promotion = LinkExtensionUI::singleton();
    promotion->onRespViewLink(nullptr);
    m_web.exchange();
    ASSERT_TRUE(promotion->IsOfferCompleted());
    ASSERT_EQ(promotion->getTodayShowTimes(), 0);

    // The count is still 0 before this run and 1 after it, though the dialog never becomes
    // visible.
    run(600ms);
    EXPECT_FALSE(promotion->isVisible());
    EXPECT_EQ(promotion->getTodayShowTimes(), 1);
    EXPECT_FALSE(promotion->getShowTimes().empty());
    EXPECT_THAT(dataFile("data.tmp"), testing::HasSubstr(R"(SoftwearExtensionWasShowed="1")"));
}
} // namespace
