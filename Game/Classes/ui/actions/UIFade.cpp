/*
 * Fades a node in from zero to a bounded opacity, and sets that opacity once more when the action
 * is destroyed.
 */
#include "ui/actions/UIFade.h"

#include "Engine/nodes/Tintable.h"

#include <algorithm>

namespace
{
std::uint8_t clampOpacity(int opacity)
{
    // Without the bounds, the cast would wrap: 300 would become 44.
    return static_cast<std::uint8_t>(std::clamp<int>(opacity, 0, engine::kOpaque));
}
} // namespace

UIFadeInTo::UIFadeInTo(float duration, int toOpacity)
    : Fade(duration, 0, clampOpacity(toOpacity)), m_toOpacity(clampOpacity(toOpacity))
{
}

UIFadeInTo::~UIFadeInTo()
{
    // An opacity that something else sets while the action lives is overwritten here.
    if (auto* tintable = dynamic_cast<engine::Tintable*>(m_node.get()))
        tintable->setOpacity(m_toOpacity);
}

void UIFadeInTo::startWithTarget(engine::Node* target)
{
    Fade::startWithTarget(target);
    m_node = target;
    target->setVisible(true);
    update(0); // The node may be drawn before the first step.
}
