/*
 * Draws up to two circles around a map cell by scaling one picture to the radius asked for. Each
 * circle is made when it is first needed, put on the map's focus layer, and afterwards only hidden
 * and shown again. The destructor takes both off that layer, which would otherwise go on showing
 * them.
 */
#include "scene/models/CBuildFocusCircle.h"

#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"

namespace
{

constexpr const char* kPicture = "resource/building/img/et_damageradius.png";
constexpr float kPictureRadiusInCells = 6;
constexpr double kSmallestRadius = 0.001;

struct Look
{
    engine::Color3 colour;
    int zOrder;
};

constexpr Look kReach{engine::kWhite, 0};
constexpr Look kBlindSpot{engine::kRed, 1};

// Only a circle already made is hidden: one never shown is no missing node to name on the log.
void hideIfMade(const engine::Ref<engine::Sprite>& circle)
{
    if (circle)
        circle->setVisible(false);
}

void showCircle(engine::Ref<engine::Sprite>& circle, const Look& look, engine::Node& layer, engine::Point centre,
                float radius)
{
    // Covers negative radii as well as 0.
    if (radius <= kSmallestRadius)
    {
        hideIfMade(circle);
        return;
    }
    if (!circle)
        circle = engine::Sprite::create(kPicture);
    // The reference stays null when the picture cannot be made, so the next call tries again.
    if (!circle)
        return;

    if (!circle->getParent())
        layer.addChild(circle, look.zOrder);
    circle->setColor(look.colour);
    circle->setPosition(centre);
    // The picture spans a radius of 6 cells at scale 1, so a radius of 9 gives 1.5.
    circle->setScale(radius / kPictureRadiusInCells);
    circle->setVisible(true);
}

} // namespace

CBuildFocusCircle::~CBuildFocusCircle()
{
    for (engine::Sprite* circle : {m_outer.get(), m_inner.get()})
    {
        if (circle)
            circle->removeFromParent();
    }
}

void CBuildFocusCircle::show(float x, float y, float outerRadius, float innerRadius)
{
    const NormalMap* map = SceneManager::GetInstance()->GetSpecifyMap(m_scene);
    // Without the map, circles already shown stay as they are.
    if (!map)
        return;
    engine::Node& layer = *map->GetContainer(eMapContentLevel::FocusCircle);
    const engine::Point centre = map->GetMapPositionByCell(0, x, y, false);
    showCircle(m_outer, kReach, layer, centre, outerRadius);
    showCircle(m_inner, kBlindSpot, layer, centre, innerRadius);
}

void CBuildFocusCircle::hide()
{
    hideIfMade(m_outer);
    hideIfMade(m_inner);
}
