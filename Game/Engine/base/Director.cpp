/*
 * Turns clock readings into frames and hands the screen from one scene to the next. runFrame()
 * measures the time since the last frame and passes it to step(), which switches to a waiting
 * scene, runs the updates unless paused, draws, and drains the autorelease pool last. A scene
 * requested during a frame waits in m_nextScene until the next step().
 */
#include "Engine/base/Director.h"

#include "Engine/actions/ActionManager.h"
#include "Engine/base/Clock.h"
#include "Engine/base/Scheduler.h"
#include "Engine/base/View.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/io/HttpClient.h"
#include "Engine/nodes/Scene.h"

namespace engine
{

Director::Director() = default;
Director::~Director() = default;

Director& Director::shared()
{
    static auto* director = new Director;
    return *director;
}

Size Director::getWinSize() const
{
    return View::shared().getDesignSize();
}

void Director::runScene(Scene* scene)
{
    m_nextScene = scene;
}

void Director::runFrame()
{
    // An ended director gets through even with the animation stopped, so that step() can still
    // take the scene down.
    if (!m_animating && !m_ended)
        return;
    constexpr float kMicrosecondsPerSecond = 1e6f;
    const std::int64_t now = Clock::steadyMicroseconds();
    // With no earlier reading, at the start or after a reset, the frame lasts 0 seconds.
    const std::int64_t last = std::exchange(m_lastFrameMicroseconds, now).value_or(now);
    step(static_cast<float>(now - last) / kMicrosecondsPerSecond);
}

void Director::step(float seconds)
{
    if (m_ended)
    {
        m_nextScene.reset();
        switchScene(nullptr);
        drainAutoreleasePool();
        return;
    }

    m_deltaTime = seconds;
    if (m_nextScene)
        switchScene(std::move(m_nextScene));
    if (!m_paused)
    {
        HttpClient::shared().deliverResponses();
        ActionManager::shared().update(seconds);
        Scheduler::shared().update(seconds);
    }
    drawScene();
    ++m_totalFrames;
    drainAutoreleasePool();
}

void Director::drawScene()
{
    Renderer& renderer = Renderer::shared();
    renderer.setView(View::shared().getFrameSize(), getWinSize());
    renderer.beginFrame();
    if (m_runningScene)
        m_runningScene->visit();
    renderer.endFrame();
}

void Director::switchScene(Ref<Scene> scene)
{
    // Running the current scene again neither exits nor re-enters it.
    if (scene.get() == m_runningScene.get())
        return;
    if (m_runningScene)
    {
        m_runningScene->onExit();
        m_runningScene->cleanup();
    }
    m_runningScene = std::move(scene);
    // Entered only once it is the running scene, so getRunningScene() already returns it inside
    // onEnter().
    if (m_runningScene)
        m_runningScene->onEnter();
}

void Director::resume()
{
    // Only a real change from paused drops the last reading; otherwise a needless call would cost
    // a running game one frame's time.
    if (std::exchange(m_paused, false))
        m_lastFrameMicroseconds.reset();
}

void Director::startAnimation()
{
    if (!std::exchange(m_animating, true))
        m_lastFrameMicroseconds.reset();
}

} // namespace engine
