/*
 * Builds the two range ellipses from a building's level row and scales each picture to its range
 * in cells. A picture that cannot be created leaves its pointer null and is skipped when scaling.
 */
#include "scene/map/EllipseBase.h"

#include "data/legacy/LegacyRecords.h"
#include "player/legacy/GameObject.h"

namespace
{

// The ellipse pictures span this many cells at scale 1.
constexpr float kOuterCells = 12;
constexpr float kInnerCells = 8;

engine::Sprite* addEllipse(EllipseBase& base, const char* file)
{
    engine::Sprite* ellipse = engine::Sprite::create(file);
    if (ellipse)
        base.addChild(ellipse);
    return ellipse;
}

} // namespace

EllipseBase* EllipseBase::GetEllipseBase(Building* building)
{
    const T_BuildLvlInfo* level = building ? building->GetLvlInfo() : nullptr;
    if (!level || level->rangeOuter <= 0)
        return nullptr;
    auto* base = engine::make<EllipseBase>();
    base->m_outer = addEllipse(*base, "resource/scene/white_ellipse.png.pvr.ccz");
    base->m_inner = addEllipse(*base, "resource/scene/red_ellipse.png.pvr.ccz");
    base->SetBuildingInfo(level->rangeOuter, level->rangeInner);
    return base;
}

void EllipseBase::SetBuildingInfo(int outerRange, int innerRange)
{
    // An outer range of 18 cells gives 18 / 12 = 1.5, and an inner one of 4 gives 4 / 8 = 0.5; an
    // inner range of 0 shrinks the red ellipse to nothing.
    if (m_outer)
        m_outer->setScale(static_cast<float>(outerRange) / kOuterCells);
    if (m_inner)
        m_inner->setScale(static_cast<float>(innerRange) / kInnerCells);
}
