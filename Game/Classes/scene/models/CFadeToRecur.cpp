/*
 * Notes the opacities at the start and blends from them, so update(0) puts them back.
 */
#include "scene/models/CFadeToRecur.h"

#include "scene/models/ModelHelpers.h"

void CFadeToRecur::startWithTarget(engine::Node* target)
{
    IntervalAction::startWithTarget(target);
    m_faded.clear();
    CUIWalkForNodes<engine::Tintable>(target, [this](engine::Tintable* tint) {
        if (tint->getOpacity() != m_opacity)
            m_faded.push_back({dynamic_cast<engine::Node*>(tint), tint, tint->getOpacity()});
    });
}

void CFadeToRecur::update(float progress)
{
    for (const auto& [node, tint, start] : m_faded)
    {
        // The raw tint pointer belongs to the same object as node, whose weak reference tells
        // whether it still exists.
        if (node)
            tint->setOpacity(static_cast<std::uint8_t>(start + (m_opacity - start) * progress));
    }
}
