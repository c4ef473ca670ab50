// A model that draws nothing, for battles without a window. It remembers the little that tests ask about.
#pragma once

#include "battle/IModel.h"

#include <string>

class NullModel : public IModel
{
public:
    // Makes this the model of every kind of unit.
    static void registerForAllKinds();

    void init(const char*, eSceneType modelScene, eModelFlag) override { scene = modelScene; }
    void setLogicPosition(float x, float y) override;
    bool getLogicPosition(float& x, float& y) override;
    void setVisible(bool visible) override { m_visible = visible; }
    bool isVisible() override { return m_visible; }
    void changeFace(const std::string& newFace, int) override { face = newFace; }
    void changeFace(int) override {}
    void setDirection(float) override {}

    // Answers with a handle, so that buffs have something to stop.
    unsigned playEffect(int effectId, eEffectType) override { return static_cast<unsigned>(effectId); }

    eSceneType scene = eSceneType::Current;
    std::string face;

private:
    float m_x = 0;
    float m_y = 0;
    bool m_visible = true;
};
