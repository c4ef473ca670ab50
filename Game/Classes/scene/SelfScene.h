// The scene of the player's own city. It lives from loading to exit, and its large ground is drawn a little in each
// load step. The city's controllers put the buildings on its map.
#pragma once

#include "scene/BaseScene.h"
#include "ui/controls/D_Canvas.h"

class WallNode;

// The event target comes first: control events call their handlers through it.
class SelfScene : public D_EventTarget, public BaseScene
{
public:
    // Gives the number of ground pieces to load. Only the first call does anything.
    int Init();
    // One load step; true once the ground is complete.
    bool LoadMap(int* progress);
    void ResetAll() override;

    void MapTouched(int area, int x, int y, INode* node);

    // The older city view, over the player's building records and the XML frames. Its half in SelfSceneLegacy.cpp
    // runs only with buildings in the older building list, which the game leaves empty.

    // Asks the server to build the building's type on its cell.
    void CreateBuilding(Building* building);
    // The building's node takes the record of the building's new level; selection, tips and wall lists stay with it.
    void ReplaceBuilding(Building* building, INode* node);
    // Turns the row of walls that is being moved a quarter, and books its new cells.
    void RotateSelected();
    // The buildings of the walls in the row that is being moved.
    std::vector<Building*> GetWallArray();
    // The older city editor lifts a whole row of walls as one node; the scene does not own it.
    void SetMovingWall(WallNode* row);
    void NodeMoveEnd() { m_map->MoveNodeCancel(); }
    // The confirm and cancel buttons that a building being placed carries.
    void InitBuildForm();
    D_Canvas* GetBuildForm() const { return m_buildForm; }
    // With a building, puts its reach under the node, with a little swell; without, takes it away.
    void SetEllipseBase(INode* node, Building* building);
    void RefreshSelectedStatus(Building* building);
    // Dust where a node was put down, and where it was upgraded. The puffs take themselves away.
    void PlayMoveEndAction(INode* node);
    void PlayUpdateAction(INode* node);
    // Every soldier node of that soldier id gets the record of that level.
    void UpdateSoldierLevel(int id, int level);
    // The bar and time left of a running build, under the building's node in the own city.
    void UpdateBuildingProgress(Building* building);
    // The bubble over a gold mine or elixir pump that has something to collect.
    void SetBuildingGainres(Building* building);
    // How many soldiers or heroes a barracks or hero site houses, as a label over its node.
    void UpdateBarrackSpace(Building* building);
    void UpdateHeroSiteSpace(Building* building);
    void UpdatePropRoomSpace(Building*) {}
    void UpdateRacingFight(Building*) {}
    // Greys the form's confirm button while the building being placed may not stand where it is.
    void OnTestAddNodeChanged(INode* node, bool allowed);
    // A hero's health bar, at least as wide as a building's, and the time beside it, under the node.
    void CreateHpProgress(INode* node, int width);
    void ModifyHpProgress(INode* node, int value, int maximum, const char* time);
    void RemoveHpProgress(INode* node);

    bool IsMoving() const { return m_isMoving; }

private:
    void _pickUpBuilding(INode* node);
    void _onImgCollectClick(D_Control* bubble);
    void _onBuildFormClick(D_Control* button);
    void _showSpace(Building* building, int used, int capacity);

    bool m_isMoving = false;
    engine::WeakRef<WallNode> m_movingWall;
    int m_loadedCount = 0;
    engine::Ref<D_Canvas> m_buildForm;
};
