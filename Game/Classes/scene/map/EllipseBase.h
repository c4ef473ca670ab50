// The reach of a defence of the older city model, drawn on the ground under its node while it is picked: a white
// ellipse for how far it reaches and a red one for the ring it cannot hit. The home map holds it as the node's base.
#pragma once

#include "scene/map/GroundBases.h"

class Building;

class EllipseBase : public AdditionalBase
{
public:
    // Null for a building whose level row gives it no reach.
    static EllipseBase* GetEllipseBase(Building* building);

    // Both in cells.
    void SetBuildingInfo(int outerRange, int innerRange);

    engine::Sprite* GetOuterEllipse() const { return m_outer; }
    engine::Sprite* GetInnerEllipse() const { return m_inner; }

private:
    engine::Sprite* m_outer = nullptr;
    engine::Sprite* m_inner = nullptr;
};
