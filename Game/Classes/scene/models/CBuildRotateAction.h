// Turns a building to an angle the shorter way round. It runs on the model's root, whose user data is the model.
#pragma once

#include "Engine/actions/Action.h"

class CBuildModel;

class CBuildRotateAction : public engine::IntervalAction
{
public:
    // The angle is from 0 to 2 pi. Without a speed the turn is instant.
    CBuildRotateAction(float targetAngle, float radiansPerSecond)
        : m_targetAngle(targetAngle), m_speed(radiansPerSecond)
    {
    }

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;

private:
    static CBuildModel* _modelOf(const engine::Node* root);

    float m_targetAngle;
    float m_speed;
    float m_startAngle = 0;
    float m_turn = 0;
};
