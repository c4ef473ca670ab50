/*
 * Makes calls through engine::JavaClass and checks how a live PhoneServices answers them. The
 * calls never name the object, so a test builds its services first and calls afterwards. Requests
 * such as an exit or a payment wait until deliverAnswers, whereas getDeviceID returns its text at
 * once. The payment test adds a running scene and a store made of two lambdas, then taps the
 * question on the screen and compares what was charged.
 */
#include "Desktop/PhoneServices.h"

#include "Engine/base/Director.h"
#include "Engine/input/Keypad.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/labels/Label.h"
#include "support/RunningScene.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <functional>

namespace
{
using desktop::PhoneServices;
using engine::JavaClass;

const JavaClass kActivity("game/Host");

TEST(PhoneServices, OnlyWebLinksGoToTheBrowser)
{
    EXPECT_TRUE(desktop::isWebLink("https://example.org/?a=1&b=%20"));
    for (const char* link : {"", "file:///etc/passwd", "--help", "http://a b", "http://a\nb"})
        EXPECT_FALSE(desktop::isWebLink(link)) << link;
}

TEST(PhoneServices, AnswerOnALaterFrameAndOnlyRecordUnderAScript)
{
    PhoneServices services(/*scripted*/ true);
    kActivity.call("ExitGame");
    kActivity.call("openUrl", {"https://example.org/forum"});
    EXPECT_FALSE(services.exitRequested()) << "answered inside the call";
    services.deliverAnswers();
    EXPECT_TRUE(services.exitRequested());

    // Both calls are kept in the order they were made, so openUrl is at index 1. The size is
    // asserted because the lines below index into the record.
    ASSERT_EQ(services.recordedCalls().size(), 2u);
    EXPECT_EQ(services.recordedCalls()[1].method, "openUrl");
    EXPECT_EQ(services.recordedCalls()[1].arguments.at(0).text(), "https://example.org/forum");
    EXPECT_EQ(kActivity.callForString("getDeviceID"), "desktop-script");

    // Calls that lack their arguments, or have the wrong kind, change nothing.
    kActivity.call("openUrl");
    kActivity.call("updateURL");
    kActivity.call("setWebView", {"left", 1});
    kActivity.call("pay");
    // No expectation follows: the malformed calls pass if neither making them nor delivering them
    // throws or crashes.
    services.deliverAnswers();
}

// A long run opens web views and pays again and again; the record keeps the newest calls only.
TEST(PhoneServices, RecordTheNewestCallsOnly)
{
    PhoneServices services(/*scripted*/ true);
    // Goes past the limit twice and stops 5 calls beyond a multiple of it. With a limit of 100
    // this would make 205 calls, numbered 0 to 204, of which 105 to 204 must remain.
    constexpr int kCalls = 2 * PhoneServices::kMostRecordedCalls + 5;
    for (int index = 0; index < kCalls; ++index)
        kActivity.call("openUrl", {"https://example.org/" + std::to_string(index)});
    services.deliverAnswers();

    ASSERT_EQ(services.recordedCalls().size(), PhoneServices::kMostRecordedCalls);
    EXPECT_EQ(services.recordedCalls().back().arguments.at(0).text(),
              "https://example.org/" + std::to_string(kCalls - 1));
    EXPECT_EQ(services.recordedCalls().front().arguments.at(0).text(),
              "https://example.org/" + std::to_string(kCalls - PhoneServices::kMostRecordedCalls));
}

TEST(PhoneServices, KeepOneDeviceIdPerDataFolder)
{
    const ScratchFolder folder;
    // Set before the first services exist, since the id has to be kept in this folder for the
    // second ones to find it.
    engine::Files::setWritablePath(folder.path());
    std::optional<std::string> first;
    {
        // The inner scope destroys these services before the next are built, so the same id cannot
        // come from the object that first gave it.
        const PhoneServices services(/*scripted*/ false);
        first = kActivity.callForString("getDeviceID");
    }
    const PhoneServices services(/*scripted*/ false);
    ASSERT_TRUE(first);
    EXPECT_GE(first->size(), 16u);
    EXPECT_EQ(kActivity.callForString("getDeviceID"), first);
}

// Like a phone's store, the desktop's asks before it takes money: with the product and its price, and Buy or Cancel.
// Cancel, or a touch beside the question, buys nothing; the store shows one payment at a time.
TEST(PhoneServices, AskBeforeEachPaymentAndChargeOnlyOnBuy)
{
    RunningScene scene;
    const engine::Size window = engine::Director::shared().getWinSize();
    PhoneServices services(/*scripted*/ true);
    std::vector<std::string> charged;
    bool chargeWorks = true;
    services.setStore({
        .describe = [](const std::string& product) -> std::optional<PhoneServices::Offer> {
            // Product 3 is the only one on sale. An empty offer stands for a product the store
            // does not know, as 9 is below.
            if (product != "3")
                return std::nullopt;
            return PhoneServices::Offer{"Chest of gems, 1200 gems", "$9.99"};
        },
        .charge =
            [&](const std::string& product, const std::string& account) {
                // Noted before the answer is given, so a charge that fails leaves an entry too.
                charged.push_back(product + " " + account);
                // Captured by reference and read at each charge, so setting it to false later
                // makes the next payment fail without a new store.
                return chargeWorks;
            },
    });
    const JavaClass payment("com/quv/android/brindlecourts/payV2");
    // The call alone shows nothing yet: deliverAnswers acts on it, and one advance of the scene
    // follows before anything is checked or tapped.
    const auto pay = [&](const char* product) {
        payment.call("pay", {product, "100001"});
        services.deliverAnswers();
        scene.advance();
    };
    // Searches the whole tree under the scene for a label containing the text. Visibility is not
    // looked at, so a false result means that no such label is left in the tree, not merely that
    // it is hidden.
    const auto shows = [&](const std::string& text) {
        bool found = false;
        std::function<void(engine::Node&)> look = [&](engine::Node& node) {
            if (const auto* label = dynamic_cast<const engine::Label*>(&node))
                found = found || label->getString().find(text) != std::string::npos;
            for (engine::Node* child : node.getChildren())
                look(*child);
        };
        look(*scene);
        return found;
    };
    // The buttons are in the sheet's lower right corner, Buy rightmost.
    const engine::Point buy(window.width - 100, 50);
    const engine::Point cancel(window.width - 320, 50);
    const engine::Point above(window.width / 2, window.height / 2);

    pay("3");
    EXPECT_TRUE(shows("Chest of gems, 1200 gems"));
    EXPECT_TRUE(shows("$9.99"));
    // Asked while the first question is still open. One Cancel then clears the price from the
    // screen, so the second request was neither stacked nor queued behind the first.
    pay("3");
    RunningScene::tap(cancel);
    EXPECT_FALSE(shows("$9.99"));
    EXPECT_TRUE(charged.empty());
    RunningScene::tap(buy);
    EXPECT_TRUE(charged.empty()) << "no question stands";

    pay("3");
    RunningScene::tap(above);
    EXPECT_FALSE(shows("$9.99"));
    struct : engine::KeypadDelegate
    {
        void keyBackClicked() override { ++backs; }
        int backs = 0;
    } game;
    // Registered before the question opens, so the game is already listening when the store has to
    // take the key first.
    engine::KeypadDispatcher::shared().addDelegate(&game);
    pay("3");
    engine::KeypadDispatcher::shared().dispatch(engine::Key::Back);
    EXPECT_FALSE(shows("$9.99"));
    EXPECT_EQ(game.backs, 0) << "the store's question took the key";
    // The question is gone by now, so the same key reaches the game and the count goes from 0 to
    // 1.
    engine::KeypadDispatcher::shared().dispatch(engine::Key::Back);
    EXPECT_EQ(game.backs, 1);
    pay("3");
    RunningScene::tap(buy);
    // Five payments have been requested by this point, and only the last was answered with Buy.
    EXPECT_THAT(charged, testing::ElementsAre("3 100001")) << "only for the question answered with Buy";
    services.deliverAnswers();
    scene.advance();
    EXPECT_TRUE(shows("Payment complete: Chest of gems, 1200 gems, $9.99."));

    chargeWorks = false;
    pay("3");
    RunningScene::tap(buy);
    EXPECT_TRUE(shows("The payment failed. Nothing was charged."));

    // Drops the entries of the completed and the failed payment, so that the last check sees only
    // what product 9 causes.
    charged.clear();
    pay("9");
    EXPECT_FALSE(shows("Buy"));
    EXPECT_TRUE(shows("does not sell this product"));
    EXPECT_TRUE(charged.empty());
}
} // namespace
