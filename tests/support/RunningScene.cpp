/*
 * Hands an empty scene to the shared director and steps it by hand, so that frames run when the
 * test asks for them.
 */
#include "support/RunningScene.h"

#include "Engine/base/Director.h"
#include "Engine/input/TouchDispatcher.h"

#include <algorithm>

using namespace engine;

RunningScene::RunningScene() : m_scene(Scene::create())
{
    Director::shared().runScene(m_scene);
    Director::shared().step(0);
}

RunningScene::~RunningScene()
{
    // Touches end while the nodes that received them still exist. The pool is drained last, to let
    // go of what the removal left in it.
    TouchDispatcher::shared().cancelAllTouches();
    m_scene->removeAllChildren();
    drainAutoreleasePool();
}

void RunningScene::advance(float seconds)
{
    // Rounds to the nearest frame: 0.5 s is 20 frames, and 0.01 s still runs one.
    for (long frames = std::max(std::lround(seconds / kFrameSeconds), 1L); frames > 0; --frames)
        Director::shared().step(kFrameSeconds);
}

void RunningScene::tap(Point location)
{
    TouchDispatcher::shared().touchBegan(0, location);
    TouchDispatcher::shared().touchEnded(0, location);
}
