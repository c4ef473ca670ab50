/*
 * Writes the interpolated number to a label at each update; a target that is not a label is left
 * alone.
 */
#include "ui/actions/UIChangeValueTo.h"

#include "Engine/nodes/Node.h"
#include "Engine/nodes/labels/Label.h"

#include <algorithm>

UIChangeValueTo* UIChangeValueTo::create(float duration, int from, int to)
{
    return engine::make<UIChangeValueTo>(duration, from, to);
}

int UIChangeValueTo::valueAt(int from, int to, float progress)
{
    // Double keeps the difference of distant ints from overflowing. From 10 to 20, a progress of
    // 0.55 gives 15.5, shown as 15.
    return static_cast<int>(from + (static_cast<double>(to) - from) * std::clamp(progress, 0.0f, 1.0f));
}

void UIChangeValueTo::update(float progress)
{
    if (auto* label = dynamic_cast<engine::Label*>(m_target))
        label->setString(std::to_string(valueAt(m_from, m_to, progress)));
}
