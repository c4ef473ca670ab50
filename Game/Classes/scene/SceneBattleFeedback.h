// Carries the battle's sounds, ground effects, shakes and speed to the current scene and the loudspeaker.
#pragma once

#include "battle/feedback/IBattleFeedback.h"

class SceneBattleFeedback : public IBattleFeedback
{
public:
    // Makes it the battle's feedback from now on.
    static void install();

    unsigned playSound(int soundId, bool loop) override;
    void stopSound(unsigned handle) override;
    void playGroundEffect(int effectId, float x, float y) override;
    void shakeScreen() override;
    void setActionSpeedRatio(float ratio) override;
};
