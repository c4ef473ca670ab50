// Builds the soft white overlay of a raid's deployment zone, one piece for every block of 2 x 2 cells.
#pragma once

#include "Engine/base/Ref.h"
#include "battle/SceneType.h"
#include "core/ChaSingleton.h"
#include "scene/map/DefenseView.h"

struct AreaInfo;

class MapAreaManager : public ChaSingleton<MapAreaManager>
{
public:
    // Whether the block at this cell belongs to the zone.
    bool isPosteEnable(int x, int y) const;

    // The overlay of the battle's present zone: without a parent, opaque and still.
    DefenseView* getDefenderArea();
    // The grid's width and height are in cells.
    void showDefenderArea(eSceneType scene, int width, int height);
    void CreateDefenseView(DefenseView* view, int width, int height, const AreaInfo& area) const;
    void releaseArea();

private:
    int _pieceAt(int x, int y, int width, int height) const;

    engine::Ref<DefenseView> m_view;
};
