/*
 * Turns the host's surface, frame, pause and touch events into calls on the engine and the
 * application object. The first onSurfaceCreated() makes that object, which is never deleted, and
 * its presence tells later calls that the game already runs. onPause() and onResume() share a flag
 * that pairs them, so the application hears of each change once. Touch places go through the
 * view's conversion to design points before they are dispatched.
 */
#include "platform/GameRenderer.h"

#include "Engine/base/Director.h"
#include "Engine/base/NotificationCenter.h"
#include "Engine/base/View.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/input/TouchDispatcher.h"
#include "core/app/AppDelegate.h"
#include "platform/CrashHandler.h"

namespace
{
AppDelegate* application = nullptr;
bool inBackground = false;

engine::Point toDesignPoint(const engine::Point& pixel)
{
    return engine::View::shared().toDesignPoint(pixel);
}
} // namespace

void GameRenderer::onSurfaceCreated(int width, int height, bool hasContext)
{
    // Comes first so that a crash while the graphics or the game start is reported too.
    CrashHandler::install();
    if (hasContext)
        engine::Renderer::shared().onContextCreated();

    if (application)
    {
        // The new width and height are not used on this path: the frame size stays as the first
        // call set it.
        engine::NotificationCenter::shared().post(engine::kEventComeToForeground);
        return;
    }
    // The size must be known before the launch below, which may lay out the first scene by it.
    engine::View::shared().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    application = new AppDelegate;
    application->applicationDidFinishLaunching();
}

void GameRenderer::onDrawFrame()
{
    engine::Director::shared().runFrame();
}

void GameRenderer::onPause()
{
    // The order of the tests matters: before the game has started the flag is left false, so a
    // following onResume() does not call through the null application.
    if (!application || std::exchange(inBackground, true))
        return;
    // Touches end before the application is told, so that no finger still counts as down after the
    // return.
    engine::TouchDispatcher::shared().cancelAllTouches();
    application->applicationDidEnterBackground();
}

void GameRenderer::onResume()
{
    if (std::exchange(inBackground, false))
        application->applicationWillEnterForeground();
}

void GameRenderer::onTouchBegan(int finger, const engine::Point& pixel)
{
    engine::TouchDispatcher::shared().touchBegan(finger, toDesignPoint(pixel));
}

void GameRenderer::onTouchMoved(int finger, const engine::Point& pixel)
{
    engine::TouchDispatcher::shared().touchMoved(finger, toDesignPoint(pixel));
}

void GameRenderer::onTouchEnded(int finger, const engine::Point& pixel)
{
    engine::TouchDispatcher::shared().touchEnded(finger, toDesignPoint(pixel));
}

void GameRenderer::onTouchCancelled(int finger)
{
    engine::TouchDispatcher::shared().touchCancelled(finger);
}
