/*
 * Checks the queue that opens pop-up windows one at a time, in order of kind, and the separate
 * list of windows that wait for the return home. Each window adds its letter to one shared string
 * when it opens, so the string gives the order. Kinds can wait before the city is entered, and
 * closing one window opens the next.
 */
#include "core/app/GameLogic.h"
#include "data/settings/ClientGlobalManager.h"
#include "support/LaunchedGame.h"
#include "ui/frames/CPopWindowManager.h"

namespace
{
class PopWindows : public LaunchedGame
{
protected:
    // Notes its letter when it opens.
    struct Window : IPopWindow
    {
        Window(std::string& log, char letter) : log(log), letter(letter) {}

        void onPopWindow() override
        {
            log += letter;
            visible = true;
        }
        bool isWinVisible() override { return visible; }

        std::string& log;
        char letter;
        bool visible = false;
    };

    // The frame carries back the tutorial flag that the client holds at that moment.
    void finishTutorial()
    {
        m_server->deliver(serverFrame(1111, 20).i32(4, 1).i32(16, ClientGlobalManager::singleton()->getTutorialFlag()));
    }

    // The window stops being visible before the queue hears of it, as the queue can ask
    // isWinVisible() when it looks for the next.
    void close(Window& window)
    {
        window.visible = false;
        m_queue.onCloseWindow();
    }

    CPopWindowManager& m_queue = *CPopWindowManager::singleton();
    std::string m_opened;
    Window m_a{m_opened, 'a'};
    Window m_b{m_opened, 'b'};
    Window m_c{m_opened, 'c'};
};

TEST_F(PopWindows, OpenOneAtATimeByKind)
{
    launchConnected();
    finishTutorial();
    m_queue.regObserver(E_POP_WINDOW::DailySignIn, &m_c);
    m_queue.regObserver(E_POP_WINDOW::WebAnnounce, &m_b);
    // The second registration for a kind replaces the first, so b is not waiting until it is
    // registered again as WebActivity.
    m_queue.regObserver(E_POP_WINDOW::WebAnnounce, &m_a);
    EXPECT_EQ(m_opened, "");

    m_queue.onEnterGame();
    m_queue.regObserver(E_POP_WINDOW::WebActivity, &m_b);
    EXPECT_EQ(m_opened, "a");
    for (Window* window : {&m_a, &m_b, &m_c})
        close(*window);
    EXPECT_EQ(m_opened, "abc");

    // Nothing is open any more, so this window opens at once.
    m_queue.regObserver(E_POP_WINDOW::WebAnnounce, &m_a);
    EXPECT_EQ(m_opened, "abca");
}

TEST_F(PopWindows, AreDroppedWhileTheTutorialIsUnfinished)
{
    m_queue.regObserver(E_POP_WINDOW::WebAnnounce, &m_a);
    enterCity();
    // A closing would open the next window in line; nothing opens, so the registration was dropped
    // and not kept.
    m_queue.onCloseWindow();

    EXPECT_EQ(m_opened, "");
}

TEST_F(PopWindows, WaitForTheNextReturnHomeOnly)
{
    enterCity();
    frame();
    m_queue.regObserverByEvent(E_EVENT_POP::ReturnHome, &m_b);
    m_queue.regObserverByEvent(E_EVENT_POP::ReturnHome, &m_a);

    for (int trip = 0; trip < 2; ++trip)
    {
        GameLogic::singleton()->SetGameState(E_Game_State::WorldMap);
        frame();
        // Leaving for the map opens nothing. The return opens both in order of registration,
        // without a closing between them, and the second trip finds the list empty.
        EXPECT_EQ(m_opened, trip == 0 ? "" : "ba");
        GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
        frame();
        EXPECT_EQ(m_opened, "ba");
    }
}
} // namespace
