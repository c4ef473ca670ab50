// Opens the windows that come up by themselves: a queue of notices after the login, each when the one before it closes,
// and windows that wait for the player's return to the own city. It owns none of them.
#pragma once

#include "core/CSystemEnvironment.h"
#include "ui/frames/FrameManager.h"

#include <map>

class IPopWindow
{
public:
    virtual ~IPopWindow() = default;

    virtual void onPopWindow() = 0;
    virtual bool isWinVisible() = 0;
};

// In the order in which they open.
enum class E_POP_WINDOW
{
    WebAnnounce = 0,
    WebActivity = 1,
    DailySignIn = 2
};

enum class E_EVENT_POP
{
    ReturnHome = 0
};

class CPopWindowManager : public IFrameListener, public ISystemEvent, public ChaSingleton<CPopWindowManager>
{
public:
    CPopWindowManager();

    // Replaces a waiting window of that kind. In the game it opens at once, unless another of the queue is showing.
    void regObserver(E_POP_WINDOW kind, IPopWindow* window);
    // For the next such event only.
    void regObserverByEvent(E_EVENT_POP event, IPopWindow* window);

    // A queued window calls this when it closes.
    void onCloseWindow() { openNextWindow(); }
    // Starts the queue, or drops it for a player who has not finished the tutorial.
    void onEnterGame();
    void onReturnHome() { openWindowByEvent(E_EVENT_POP::ReturnHome); }
    void reset();

    void onGameStateChange() override;
    void onReload() override;

private:
    void openNextWindow();
    void openWindowByEvent(E_EVENT_POP event);

    std::map<E_POP_WINDOW, IPopWindow*> m_queue;
    std::multimap<E_EVENT_POP, IPopWindow*> m_eventWindows;
    IPopWindow* m_current = nullptr;
    bool m_entered = false;
};
