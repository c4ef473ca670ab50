/*
 * Keeps one sprite in the effect layer of a scene's map and lays it between two cells on demand.
 * init must succeed first, as it picks the scene and makes the sprite; without a sprite, show does
 * nothing.
 */
#include "scene/models/CSceneLine.h"

#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"
#include "scene/models/ModelHelpers.h"
#include "ui/UIHelpers.h"

CSceneLine::~CSceneLine()
{
    _removeLine();
}

void CSceneLine::init(const char* image, eSceneType scene)
{
    m_scene = scene;
    _removeLine();
    const NormalMap* map = SceneManager::GetInstance()->GetSpecifyMap(scene);
    m_line = image && map ? engine::Sprite::create(image) : nullptr;
    if (!m_line)
        return;
    // Anchored at the middle of its left edge, the picture turns and stretches about the starting
    // cell.
    m_line->setAnchorPoint({0, 0.5f});
    map->GetContainer(eMapContentLevel::Effect)->addChild(m_line);
}

void CSceneLine::show(float x1, float y1, float x2, float y2)
{
    const NormalMap* map = SceneManager::GetInstance()->GetSpecifyMap(m_scene);
    if (!m_line || !map)
        return;
    stretchBetween(*m_line, map->GetMapPositionByCell(0, x1, y1, false), map->GetMapPositionByCell(0, x2, y2, false));
    m_line->setVisible(true);
}

void CSceneLine::hide()
{
    safeVisible(m_line, false);
}

void CSceneLine::_removeLine()
{
    if (m_line)
        m_line->removeFromParent();
    m_line.reset();
}
