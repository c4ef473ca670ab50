// Runs the animations of the display models at a speed that follows the battle's.
#pragma once

#include "Engine/actions/ActionManager.h"
#include "core/ChaSingleton.h"

class CActionManagerForModel : public engine::ActionManager, public ChaSingleton<CActionManagerForModel>
{
public:
    CActionManagerForModel();

    // Models never freeze altogether: the ratio is at least 0.001.
    void setSpeedRatio(float ratio);
    float getSpeedRatio() const { return m_speedRatio; }

    void update(float seconds) override;

private:
    float m_speedRatio = 1;
};
