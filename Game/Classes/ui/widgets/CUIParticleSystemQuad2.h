// The particle emitter of layouts. It starts afresh whenever it is shown, so a timeline can fire it by its visibility.
#pragma once

#include "Engine/nodes/particles/ParticleSystemQuad.h"

class CUIParticleSystemQuad2 : public engine::ParticleSystemQuad
{
public:
    static CUIParticleSystemQuad2* create() { return engine::make<CUIParticleSystemQuad2>(); }

    void setVisible(bool visible) override
    {
        if (visible && !isVisible())
            resetSystem();
        ParticleSystemQuad::setVisible(visible);
    }
};
