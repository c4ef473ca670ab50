// An empty scene that the director runs for as long as this lives, with frames and a finger under the test's control.
#pragma once

#include "Engine/nodes/Scene.h"

class RunningScene
{
public:
    static constexpr float kFrameSeconds = 0.025f;

    RunningScene();
    ~RunningScene();
    RunningScene(const RunningScene&) = delete;
    RunningScene& operator=(const RunningScene&) = delete;

    engine::Scene* operator->() const { return m_scene; }
    engine::Scene& operator*() const { return *m_scene; }

    template <class T>
    T* add(T* node)
    {
        m_scene->addChild(node);
        return node;
    }

    // Runs whole frames, at least one. Each drains the autorelease pool.
    void advance(float seconds = kFrameSeconds);
    static void tap(engine::Point location);

private:
    engine::Ref<engine::Scene> m_scene;
};
