// The scene of the player's own city. It lives from loading to exit, and its large ground is drawn a little in each
// load step. The city's controllers put the buildings on its map.
#pragma once

#include "scene/BaseScene.h"

class SelfScene : public BaseScene
{
public:
    // Gives the number of ground pieces to load. Only the first call does anything.
    int Init();
    // One load step; true once the ground is complete.
    bool LoadMap(int* progress);
    void ResetAll() override;

    void MapTouched(int area, int x, int y, INode* node);

    // The older city view, over the player's building records and the XML frames.
    void CreateBuilding(Building* building);
    void ReplaceBuilding(Building* building, INode* node);
    void RotateSelected();
    std::vector<Building*> GetWallArray();
    void NodeMoveEnd() { m_map->MoveNodeCancel(); }
    void InitBuildForm();
    void SetEllipseBase(INode* node, Building* building);
    void RefreshSelectedStatus(Building* building);
    void PlayMoveEndAction(INode* node);
    void PlayUpdateAction(INode* node);
    void UpdateSoldierLevel(int id, int level);
    void UpdateBuildingProgress(Building* building);
    void SetBuildingGainres(Building* building);
    void UpdateBarrackSpace(Building* building);
    void UpdateHeroSiteSpace(Building* building);
    void UpdatePropRoomSpace();
    void UpdateRacingFight();

private:
    void _pickUpBuilding(INode* node);

    int m_loadedCount = 0;
};
