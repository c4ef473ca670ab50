// A picture that is stretched and turned to join two cells of a scene's map.
#pragma once

#include "Engine/nodes/sprites/Sprite.h"
#include "battle/SceneType.h"

class CSceneLine
{
public:
    CSceneLine() = default;
    CSceneLine(const CSceneLine&) = delete;
    CSceneLine& operator=(const CSceneLine&) = delete;
    virtual ~CSceneLine();

    void init(const char* image, eSceneType scene);
    void show(float x1, float y1, float x2, float y2);
    void hide();

private:
    void _removeLine();

    engine::Ref<engine::Sprite> m_line;
    eSceneType m_scene = eSceneType::Current;
};
