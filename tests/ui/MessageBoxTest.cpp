/*
 * Drives the message boxes through simulated taps and checks which events their callbacks hear,
 * which box gives way to which, and what closes a box in silence. Most tests hand the fixture's
 * record callback to a box, tap a button through answer(), then compare the gathered events.
 * Texts, button visibility and reported events can be checked straight after a show call, while a
 * box that gives way is looked for after settle(). Once a test ends, the fixture also expects that
 * no content was found missing.
 */
#include "Engine/base/MissingContent.h"
#include "Engine/input/Ime.h"
#include "support/UITest.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/frames/AlertFrame.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum eMessageBoxEvent;

namespace
{

constexpr const char* kOne = "message_box_1";
constexpr const char* kTwo = "message_box_2";
constexpr const char* kGem = "ui/symbol/gem.png";

class MessageBoxTest : public UITest
{
protected:
    // Runs after each test body, so content missed anywhere in the test fails that test.
    ~MessageBoxTest() override { EXPECT_THAT(engine::MissingContent::take(), IsEmpty()); }

    // The first settle() lets a box that was just shown finish opening before the tap. The second
    // lets it finish closing, so callers may look at isOpen() directly afterwards.
    void answer(const char* box, const char* button)
    {
        settle();
        tap(box, button);
        settle();
    }

    CMessageBoxMgr& boxes = *CMessageBoxMgr::singleton();
    std::vector<eMessageBoxEvent> events;
    // It reaches events through this, so one callback can serve several boxes and their answers
    // stay in one sequence.
    const CMessageBoxMgr::Callback record = [this](eMessageBoxEvent event) { events.push_back(event); };
};

TEST_F(MessageBoxTest, EachButtonReportsItsEventOnceAndCloses)
{
    // An icon changes which button confirms: with kGem it is m_pBtnCose on the one-button box and
    // m_pBtnEnterIcon on the two-button box. The same m_pBtnClose reports Cancel on the first box
    // but Close on the second.
    const struct
    {
        const char* box;
        const char* icon;
        const char* button;
        eMessageBoxEvent event;
    } cases[] = {{kOne, "", "m_pBtnEnter", Confirm}, {kOne, kGem, "m_pBtnCose", Confirm},
                 {kOne, "", "m_pBtnClose", Cancel},  {kTwo, "", "m_pBtnEnter", Confirm},
                 {kTwo, "", "m_pBtnCancel", Cancel}, {kTwo, kGem, "m_pBtnEnterIcon", Confirm},
                 {kTwo, "", "m_pBtnClose", Close}};
    for (const auto& [box, icon, button, event] : cases)
    {
        SCOPED_TRACE(button);
        // This compares pointers, not text. It holds because the table takes its box names from
        // these same constants.
        if (box == kOne)
            boxes.showOneButton({.icon = icon}, record);
        else
            boxes.showTwoButton({.icon = icon}, record);
        EXPECT_TRUE(member(box, button).isVisible());
        answer(box, button);
        // The exchange empties events for the next case. A single expected element also shows that
        // the button did not report twice.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre(event));
        EXPECT_FALSE(CUIDialogManager::getUIByName(box));
    }
}

// The one-button box carries the connection alert, whose answer alone leads back to the servers.
TEST_F(MessageBoxTest, TheBackKeyAnswersTheOneButtonBoxAsItsCloseButtonAndClosesTheOthersInSilence)
{
    // No button is touched here: closing the top dialog has to produce the Cancel by itself.
    boxes.showOneButton({}, record);
    settle();
    EXPECT_TRUE(CUIDialogManager::closeTopLevelDialog());
    settle();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Cancel));
    EXPECT_FALSE(isOpen(kOne));

    boxes.showTwoButton({}, record);
    settle();
    EXPECT_TRUE(CUIDialogManager::closeTopLevelDialog());
    settle();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(isOpen(kTwo));
}

TEST_F(MessageBoxTest, AnotherBoxCancelsTheOpenOneButTheSameBoxIsReplacedInSilence)
{
    // Showing the same box again must not tell this callback anything, not even Cancel.
    boxes.showOneButton({.info = plainText("first")}, [](eMessageBoxEvent) { ADD_FAILURE(); });
    boxes.showOneButton({.info = plainText("second")}, record);
    // No callback is passed here, yet record, given with the second text, is the one that hears
    // the Cancel expected below.
    boxes.showOneButton({.info = plainText("third")});
    EXPECT_EQ(member(kOne, "m_pTextInfo").text(), "third");

    // This callback takes no event because it stands for the confirmation alone. The tap on
    // m_pBtnCancel at the end must therefore leave it unheard.
    boxes.askToConfirm({.title = localised("message_9"),
                        .info = plainText("Finish the upgrade of your Town Hall right now, and free its builder?"),
                        .confirm = plainText("1250"),
                        .icon = kGem},
                       [] { ADD_FAILURE(); });
    // Checked before settle(): the replaced box reports its Cancel during the call that opens the
    // other one, and is looked for as closed only after settling.
    EXPECT_THAT(events, ElementsAre(Cancel));
    settle();
    EXPECT_FALSE(isOpen(kOne));
    screenshot("two_buttons");
    answer(kTwo, "m_pBtnCancel");
}

// A box asked for by a touch that began before the alert would otherwise take its place, or answer it unseen.
TEST_F(MessageBoxTest, AnAlertStandsUntilItIsAnsweredAndOnlyAnotherAlertReplacesIt)
{
    const auto unwanted = [](eMessageBoxEvent) { ADD_FAILURE(); };
    boxes.showAlert({.info = plainText("lost")}, unwanted);
    // The icon matters: had this offer been let in, m_pBtnCose would be visible, so the checks
    // below would notice a change of icon as well as of text.
    boxes.showOneButton({.info = plainText("offer"), .icon = kGem}, unwanted);
    boxes.showTwoButton({}, unwanted);
    // A refused box does not report Cancel either, since each of these callbacks fails the test
    // when it is called.
    boxes.showEdit({}, [](eMessageBoxEvent, std::string&) { ADD_FAILURE(); });
    settle();
    EXPECT_EQ(member(kOne, "m_pTextInfo").text(), "lost");
    EXPECT_FALSE(member(kOne, "m_pBtnCose").isVisible());
    EXPECT_FALSE(isOpen(kTwo) || isOpen("message_box_3"));

    // Its answer may open what it likes.
    boxes.showAlert({.info = plainText("banned")}, [this](eMessageBoxEvent event) {
        // By the time this runs the alert no longer counts as standing; otherwise the offer below
        // would be refused like the earlier ones.
        events.push_back(event);
        boxes.showOneButton({.info = plainText("offer")}, record);
    });
    // The second alert takes over at once, and the first one's callback stays silent.
    EXPECT_EQ(member(kOne, "m_pTextInfo").text(), "banned");
    answer(kOne, "m_pBtnEnter");
    EXPECT_EQ(member(kOne, "m_pTextInfo").text(), "offer");
    answer(kOne, "m_pBtnEnter");
    // One Confirm comes from the alert and one from the offer that its answer opened.
    EXPECT_THAT(events, ElementsAre(Confirm, Confirm));
}

TEST_F(MessageBoxTest, ACallbackThatOpensAnotherBoxHearsOnlyItsOwnAnswer)
{
    boxes.showTwoButton({}, [this](eMessageBoxEvent event) {
        // Opening another box cancels the open one. The event is noted after that call, so a
        // Cancel sent back into this callback would show up in events ahead of Confirm.
        boxes.showOneButton({});
        events.push_back(event);
    });
    answer(kTwo, "m_pBtnEnter");
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Confirm));
    EXPECT_TRUE(isOpen(kOne));
    EXPECT_FALSE(isOpen(kTwo));

    // Also after it has shown its own box again first.
    boxes.showOneButton({}, [this](eMessageBoxEvent event) {
        events.push_back(event);
        // The follow-up has no callback, and the two-button box then cancels it. If it had
        // inherited the callback that is running now, events would hold a second entry.
        boxes.showOneButton({.info = plainText("follow-up")});
        boxes.showTwoButton({}, {});
    });
    answer(kOne, "m_pBtnEnter");
    EXPECT_THAT(events, ElementsAre(Confirm));
    EXPECT_FALSE(isOpen(kOne));
    EXPECT_TRUE(isOpen(kTwo));
}

TEST_F(MessageBoxTest, ABoxThatItsCallbackShowsAgainSurvivesEvenAReload)
{
    // Forty characters exceed the in-place storage of the common string implementations, so
    // followUp lives on the heap. The callback reads it after the reload, so the callback must
    // stay alive until it returns, even though its box is gone.
    boxes.showOneButton({}, [this, followUp = std::string(40, 'x')](eMessageBoxEvent) {
        GameReloadManager::sharedManager()->doReloaded();
        boxes.showOneButton({.info = plainText(followUp)}, record);
    });
    answer(kOne, "m_pBtnEnter");
    EXPECT_EQ(member(kOne, "m_pTextInfo").text(), std::string(40, 'x'));
    answer(kOne, "m_pBtnEnter");
    // The first callback notes nothing, so this one Confirm belongs to the box that it opened.
    EXPECT_THAT(events, ElementsAre(Confirm));
}

TEST_F(MessageBoxTest, ExtraBoxesStandSideBySideAndAreReused)
{
    // Extra boxes get numbered names, and they neither replace each other nor cancel the
    // one-button box.
    boxes.showOneButton({}, record);
    boxes.showMultiButton({});
    boxes.showMultiButton({});
    EXPECT_TRUE(isOpen("message_box_1_0") && isOpen("message_box_1_1") && isOpen(kOne));

    // The reload takes the boxes down without an answer, so record hears nothing.
    GameReloadManager::sharedManager()->doReloaded();
    advance();
    EXPECT_THAT(events, IsEmpty());
    // Numbering starts at 0 again after the reload. closeAllBox() passes over this extra box,
    // which is then the one dialog left.
    boxes.showMultiButton({});
    boxes.closeAllBox();
    EXPECT_TRUE(isOpen("message_box_1_0"));
    EXPECT_EQ(CUIDialogManager::openDialogs().size(), 1u);
}

TEST_F(MessageBoxTest, TheInputBoxHandsOverWhatWasTyped)
{
    std::string typed;
    boxes.showEdit({.title = localised("message_9"), .info = plainText("Why do you want to join?")},
                   [&typed](eMessageBoxEvent, std::string& text) { typed = text; });
    settle();
    // The tap on the layer gives the field the keyboard, which type() needs.
    tap("message_box_3", "m_pAllLayer");
    type("I raid every day and always donate to my guild, promise! And then some more.");
    screenshot("input_box");
    answer("message_box_3", "m_pBtnEnter");
    // The first 60 characters come through, up to and including "And"; the rest of the sentence is
    // not taken.
    EXPECT_EQ(typed, "I raid every day and always donate to my guild, promise! And");
    EXPECT_FALSE(engine::ImeDispatcher::shared().isKeyboardOpen());
}

TEST_F(MessageBoxTest, OnlyKnownAlertsShowABox)
{
    // A value that Show() does not know opens nothing.
    AlertFrame::singleton()->Show(static_cast<E_AlertType>(2));
    EXPECT_FALSE(isOpen(kOne));
    // Each alert replaces the one before it, so after five in a row the last, Banned, is the one
    // to be read and answered.
    for (const E_AlertType type : {E_AlertType::ConnectionLost, E_AlertType::NoServerList, E_AlertType::LoginRefused,
                                   E_AlertType::IdleTooLong, E_AlertType::Banned})
        AlertFrame::singleton()->Show(type);
    settle();
    screenshot("alert");
    EXPECT_THAT(member(kOne, "m_pTextInfo").text(), testing::HasSubstr("banned"));
    answer(kOne, "m_pBtnEnter");
    EXPECT_FALSE(isOpen(kOne));
}

} // namespace
