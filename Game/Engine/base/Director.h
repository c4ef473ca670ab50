// Runs the frames: advances the scheduler, draws the running scene and drains the autorelease pool. The host calls
// runFrame() once per animation interval; tests call step().
#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/base/Ref.h"

#include <cstdint>
#include <optional>

namespace engine
{

class Scene;

class Director
{
public:
    static Director& shared();

    // The window, in design points.
    Size getWinSize() const;

    // The scene takes over in the next frame; the one before it exits and is cleaned up.
    void runScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene; }

    // One frame, as long as the clock says the last one took. Does nothing while the animation is stopped.
    void runFrame();
    // One frame of the given length.
    void step(float seconds);
    // Draws the running scene again without advancing anything.
    void drawScene();

    float getDeltaTime() const { return m_deltaTime; }
    std::uint64_t getTotalFrames() const { return m_totalFrames; }

    // Seconds from one frame to the next; the host keeps to it.
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }

    // A paused director still draws. The time spent paused or stopped is not passed on afterwards.
    void pause() { m_paused = true; }
    void resume();
    bool isPaused() const { return m_paused; }
    void stopAnimation() { m_animating = false; }
    void startAnimation();
    bool isAnimating() const { return m_animating; }

    // Asks the host to quit. The next frame takes the scene down.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

private:
    Director();
    ~Director();

    void switchScene(Ref<Scene> scene);

    Ref<Scene> m_runningScene;
    Ref<Scene> m_nextScene;
    std::optional<std::int64_t> m_lastFrameMicroseconds;
    std::uint64_t m_totalFrames = 0;
    double m_animationInterval = 1.0 / 60;
    float m_deltaTime = 0;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
};

} // namespace engine
