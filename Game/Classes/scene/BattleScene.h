// The scene of raids, replays and visits. It frames the field when a battle starts, and offers each tap to the raid
// manager as a deployment.
#pragma once

#include "scene/BaseScene.h"

class BattleScene : public BaseScene
{
public:
    void Init(int mapId);
    // The scene is deleted straight afterwards, so there is nothing to put back.
    void ResetAll() override {}

    void MapTouched(int area, int x, int y, INode* node);
    // Every touch goes on.
    bool MapTouchDown(int /*x*/, int /*y*/) { return true; }
    void SetEnterFrameCallback(IMap::FrameEvent callback) { m_map->SetEnterFrameEvent(std::move(callback)); }

    // Zooms in from a wide view while sliding toward the side of the grid on which the cell lies.
    void runCameraAndZoom(int cellX, int cellY);
    void runZoom(float fromScale, float toScale);
    // 0 without a map.
    float getCurZoomScale() const { return m_map ? m_map->GetZoomScale() : 0; }
    float getRunMinZoomScale() const;

    // At a map point.
    void PlaySendSoldierEffect(int x, int y);
    // The older battle kept no values on cells, and places no magic nodes.
    int GetCellValueByPosion(float /*x*/, float /*y*/) const { return 0; }
    INode* AddMagicNodeForReplay(int /*magicId*/, float /*x*/, float /*y*/) { return nullptr; }

private:
    void _zoomFromCentre(float fromScale, float toScale, float seconds);
    engine::Point _cameraTargetToward(int cellX, int cellY) const;
};
