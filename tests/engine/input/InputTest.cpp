/*
 * Drives the shared touch, keypad and text input dispatchers directly and checks which delegates
 * hear of each event, and in what order. Receivers write to a common log, so one string comparison
 * covers the calls made, the calls left out and their sequence. Several tests remove or destroy
 * delegates in the middle of a dispatch. Because the dispatchers outlive each test, a touch or an
 * attached field has to be given up before the test ends.
 */
#include "Engine/base/View.h"
#include "Engine/input/Ime.h"
#include "Engine/input/Keypad.h"
#include "Engine/input/TouchDispatcher.h"
#include "Engine/nodes/Node.h"
#include "support/CostGrowth.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace
{

// Writes its name and the first letter of each phase into a shared log.
struct Receiver : TouchDelegate
{
    // Registers at once, so the order in which receivers are constructed is the order in which
    // they join. The log is held by reference and must outlive the receiver.
    Receiver(std::string& log, char name, int priority, bool swallows) : log(log), name(name)
    {
        TouchDispatcher::shared().addDelegate(this, priority, swallows);
    }

    bool onTouchBegan(Touch*) override
    {
        note('b');
        return began();
    }
    void onTouchMoved(Touch*) override { note('m'); }
    void onTouchEnded(Touch*) override { note('e'); }
    void onTouchCancelled(Touch*) override { note('c'); }
    void note(char phase) { log += {name, phase, ' '}; }

    std::string& log;
    char name;
    // Decides whether the touch is claimed; tests replace it to refuse a touch or to change the
    // delegates during the dispatch.
    std::function<bool()> began = [] { return true; };
};

// A text field without a node, so no question of being on a stage or visible arises. When
// stubborn, it refuses to give up the input to another field.
struct Field : ImeDelegate
{
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return !stubborn; }
    void insertText(std::string_view typed) override { text += typed; }
    void deleteBackward() override
    {
        if (!text.empty())
            text.pop_back();
    }

    std::string text;
    bool stubborn = false;
};

// Being a Node too, it can be hidden, covered or taken off the stage along with its parents.
struct FieldNode : Node, Field
{
};

struct Cover : Node
{
    bool claimsEveryTouch() const override { return true; }
};

} // namespace

TEST(TouchDispatcherTest, OffersByPriorityUntilSwallowedAndFollowsUpWithClaimers)
{
    TouchDispatcher& dispatcher = TouchDispatcher::shared();
    std::string log;
    Receiver map(log, 'M', 1, false);
    Receiver ui(log, 'U', -10, true);
    Receiver hint(log, 'H', -255, true);
    Receiver stage(log, 'S', -999, false);
    hint.began = [] { return false; };
    // The stage is already registered, so this second call changes nothing: it still comes first,
    // at -999, and is called once.
    dispatcher.addDelegate(&stage, 5, false);

    dispatcher.touchBegan(0, {});
    dispatcher.touchMoved(0, {1, 1});
    dispatcher.touchEnded(0, {1, 1});
    dispatcher.touchEnded(0, {1, 1});
    // Lower numbers go first. The hint refuses the touch, so its swallowing has no effect; the ui
    // claims and swallows it, so the map hears nothing. The second end finds no touch left to
    // report.
    EXPECT_EQ(log, "Sb Hb Ub Sm Um Se Ue ");
}

TEST(TouchDispatcherTest, AppliesChangesAfterTheDispatchInOrder)
{
    TouchDispatcher& dispatcher = TouchDispatcher::shared();
    std::string log;
    Receiver catcher(log, 'C', 0, false);
    auto doomed = std::make_unique<Receiver>(log, 'D', 1, false);
    Receiver last(log, 'L', 2, false);
    catcher.began = [&] {
        // Order matters: added before it was removed, the catcher would count as already present
        // and then be dropped altogether.
        dispatcher.removeDelegate(&catcher);
        dispatcher.addDelegate(&catcher, 3, false);
        doomed.reset();
        return false;
    };

    dispatcher.touchBegan(0, {});
    dispatcher.touchBegan(0, {});
    // In the first touch the doomed receiver is skipped and L claims. Beginning touch 0 again
    // cancels L's claim, and by then the catcher stands at 3, behind L.
    EXPECT_EQ(log, "Cb Lb Lc Lb Cb ");
    dispatcher.cancelAllTouches();
}

// Each delegate that came, went or died walked all the others: a dialog of thousands of buttons took seconds to open
// and to close, the more so when it closed during a touch. Three thousand stay within a core's cache, where twenty
// thousand crossed its edge between once and twice on a loaded machine; walking all the others is still some 4 times.
TEST(TouchDispatcherTest, ManyDelegatesComeAndGoInTimeThatGrowsWithTheirNumber)
{
    TouchDispatcher& dispatcher = TouchDispatcher::shared();
    std::string log;
    const CostGrowth growth = growthWhenDoubled([&](int times) {
        return [&, times] {
            std::vector<std::unique_ptr<Receiver>> buttons;
            // Only three priorities, so each is shared by thousands and new buttons keep landing
            // in the middle of the order.
            for (int button = 0; button < 3'000 * times; ++button)
                buttons.push_back(std::make_unique<Receiver>(log, 'B', button % 3, false));
            // Half are removed here and again by the closer, so removing an absent delegate must
            // be harmless, and cheap.
            for (std::size_t button = 0; button < buttons.size(); button += 2)
                dispatcher.removeDelegate(buttons[button].get());
            // Closed by a touch: every button leaves, then dies, during the dispatch.
            Receiver closer(log, 'C', -1, false);
            // At -1 the closer is called ahead of the buttons, which are all gone before their
            // turn; none of them writes to the log.
            closer.began = [&] {
                for (const auto& button : buttons)
                    dispatcher.removeDelegate(button.get());
                buttons.clear();
                return false;
            };
            dispatcher.touchBegan(0, {});
            dispatcher.cancelAllTouches();
        };
    });
    EXPECT_LT(growth.factor(), 3) << growth;
    EXPECT_EQ(log.substr(0, 3), "Cb ");
}

TEST(KeypadTest, ADelegateThatDiedGetsNoKeys)
{
    struct Listener : KeypadDelegate
    {
        void keyBackClicked() override { back(); }
        std::function<void()> back;
    };
    Listener first;
    auto second = std::make_unique<Listener>();
    // The first listener destroys the second while the key is being handed round, which works only
    // because it was added first.
    first.back = [&] { second.reset(); };
    second->back = [] { ADD_FAILURE(); };
    KeypadDispatcher::shared().addDelegate(&first);
    KeypadDispatcher::shared().addDelegate(second.get());

    KeypadDispatcher::shared().dispatch(Key::Back);
    EXPECT_EQ(second, nullptr);
}

TEST(ImeTest, OnlyTheAttachedDelegateGetsTextAndItMayRefuseToLetGo)
{
    ImeDispatcher& ime = ImeDispatcher::shared();
    Field first;
    {
        Field second;
        second.stubborn = true;
        EXPECT_TRUE(first.attachWithIME());
        ime.insertText("a");
        // The first field gives way, but the stubborn second one then keeps it from coming back.
        EXPECT_TRUE(second.attachWithIME());
        EXPECT_FALSE(first.attachWithIME());
        ime.setKeyboardOpen(true);
        ime.insertText("b");
        EXPECT_EQ(second.text, "b");
    }
    // The second field is dead, which ends its hold however stubborn it was. The input does not
    // return to the first field, and the keyboard closes.
    ime.insertText("c");
    EXPECT_EQ(first.text, "a");
    EXPECT_FALSE(ime.isKeyboardOpen());
}

// A player types into the box in front of them: not into one that is hidden, off the stage or under a dialog.
TEST(ImeTest, AFieldGetsTextAndBackspacesOnlyWhileItCanBeSeen)
{
    ImeDispatcher& ime = ImeDispatcher::shared();
    const Ref<Node> stage = make<Node>();
    Node* dialog = make<Node>();
    Node* box = make<Node>();
    FieldNode* field = make<FieldNode>();
    stage->addChild(dialog);
    dialog->addChild(box);
    box->addChild(field);
    Cover* laterCover = make<Cover>();
    laterCover->setVisible(false);
    stage->addChild(laterCover, 1);
    // Visible throughout, but below the dialog, so it must not count as covering the field.
    Cover* behind = make<Cover>();
    stage->addChild(behind, -1);
    stage->onEnter();
    ASSERT_TRUE(field->attachWithIME());

    ime.insertText("ab");
    // Hides the parent, not the field itself. The field stays attached and gets text again once it
    // can be seen, with no new call to attachWithIME().
    box->setVisible(false);
    ime.insertText("hidden");
    EXPECT_EQ(ime.getReceiver(), nullptr);
    box->setVisible(true);
    laterCover->setVisible(true);
    ime.insertText("covered");
    // Had this backspace got through, the final text would have lost its b.
    ime.deleteBackward();
    EXPECT_EQ(ime.getReceiver(), nullptr);
    laterCover->setVisible(false);
    stage->onExit();
    ime.insertText("off");
    stage->onEnter();
    ime.insertText("c");
    EXPECT_EQ(ime.getReceiver(), field);
    EXPECT_EQ(field->text, "abc");

    // Lets go before the nodes are destroyed, so that the shared dispatcher keeps no receiver from
    // this test.
    EXPECT_TRUE(field->detachWithIME());
    stage->onExit();
}

TEST(TouchTest, GivesItsPlaceWithYUpAndWithYDown)
{
    const float height = View::shared().getDesignSize().height;
    Touch touch(3, {100, 700});
    touch.moveTo({120, height - 10});
    EXPECT_EQ(touch.getLocation(), Point(120, height - 10));
    // The y of the view runs down from the top: height - (height - 10) = 10.
    EXPECT_EQ(touch.getLocationInView(), Point(120, 10));
    EXPECT_EQ(touch.getStartLocation(), Point(100, 700));
}
