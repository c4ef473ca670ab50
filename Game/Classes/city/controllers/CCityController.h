// One building of a city.
#pragma once

#include "Engine/base/Geometry.h"
#include "core/CellPos.h"

class CBuildModel;
struct BuildConfigLV;

class CCityController
{
public:
    const BuildConfigLV* getLevelConfig() const;
    int getIndexID() const;
    CellPos getCell() const;
    CBuildModel* getModel() const;

    bool isTouched(const engine::Point& mapPoint);
    bool canUnselect();
    void tryMoveTo(int x, int y);
    void applyNewPos();
};
