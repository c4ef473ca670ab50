/*
 * Holds windows until they may open: one queue by kind, served after the game is entered, and one
 * set by event. Both are emptied on entering while the tutorial is unfinished, and on reload.
 */
#include "ui/frames/CPopWindowManager.h"

#include "core/CContinualRunner.h"
#include "core/app/GameLogic.h"
#include "data/settings/ClientGlobalManager.h"
#include "screens/tutorial/CTutorialManager.h"

CPopWindowManager::CPopWindowManager()
{
    FrameManager::singleton()->RegListener(this);
}

void CPopWindowManager::regObserver(E_POP_WINDOW kind, IPopWindow* window)
{
    if (!window)
        return;
    // A later window of the same kind replaces the waiting one.
    m_queue[kind] = window;
    // Opens at once only when the game is entered and no current window is visible; otherwise the
    // window waits.
    if (m_entered && !(m_current && m_current->isWinVisible()))
        openNextWindow();
}

void CPopWindowManager::regObserverByEvent(E_EVENT_POP event, IPopWindow* window)
{
    if (window)
        m_eventWindows.emplace(event, window);
}

void CPopWindowManager::onEnterGame()
{
    m_entered = true;
    if (CTutorialManager::singleton()->isTutorialDone(ClientGlobalManager::singleton()->getTutorialFlag()))
        openNextWindow();
    else
        reset();
}

// Windows leave the maps before they open, because opening may register or close others.
void CPopWindowManager::openNextWindow()
{
    // The map is ordered, so the lowest kind goes first. An empty queue clears m_current.
    m_current = m_queue.empty() ? nullptr : m_queue.extract(m_queue.begin()).mapped();
    if (m_current)
        m_current->onPopWindow();
}

void CPopWindowManager::openWindowByEvent(E_EVENT_POP event)
{
    const auto [first, last] = m_eventWindows.equal_range(event);
    // A copy, so the loop is untouched when a window registers another for the same event.
    const std::multimap<E_EVENT_POP, IPopWindow*> due(first, last);
    m_eventWindows.erase(first, last);
    for (const auto& [_, window] : due)
        window->onPopWindow();
}

void CPopWindowManager::reset()
{
    m_queue.clear();
    m_eventWindows.clear();
    m_current = nullptr;
}

// The city is not on the stage yet when the listeners are told.
void CPopWindowManager::onGameStateChange()
{
    if (GameLogic::singleton()->GetState() == E_Game_State::OwnCity)
        CContinualRunner::PostUserEvent([this] { onReturnHome(); });
}

void CPopWindowManager::onReload()
{
    reset();
    m_entered = false;
}
