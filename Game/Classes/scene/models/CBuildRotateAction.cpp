/*
 * Fixes the turn and its duration when the action starts, then sets the model's direction for each
 * step.
 */
#include "scene/models/CBuildRotateAction.h"

#include "scene/models/CBuildModel.h"

CBuildModel* CBuildRotateAction::_modelOf(const engine::Node* root)
{
    return root ? static_cast<CBuildModel*>(root->getUserData()) : nullptr;
}

void CBuildRotateAction::startWithTarget(engine::Node* target)
{
    if (const CBuildModel* model = _modelOf(target))
    {
        m_startAngle = model->getCurrentAngle();
        // The remainder lies within half a turn: from 6.0 to 0.5 it gives about 0.78 forward, not
        // 5.5 back.
        m_turn = std::remainder(m_targetAngle - m_startAngle, 2 * engine::kPi);
        setDuration(m_speed > 0 ? std::abs(m_turn) / m_speed : 0);
    }
    IntervalAction::startWithTarget(target);
}

void CBuildRotateAction::update(float progress)
{
    if (CBuildModel* model = _modelOf(m_target))
        model->setDirection(m_startAngle + m_turn * progress);
}
