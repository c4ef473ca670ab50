// The battle's only way to the scene and the loudspeaker besides the units' models. The scene layer installs the real
// one; until then, and in a headless battle, every call does nothing. Nothing here feeds back into the simulation.
#pragma once

class IBattleFeedback
{
public:
    virtual ~IBattleFeedback() = default;

    static IBattleFeedback& current();

    // `feedback` is not owned; null brings the silent default back.
    static void install(IBattleFeedback* feedback);

    // Answers with a handle for stopSound(), or 0.
    virtual unsigned playSound(int /*soundId*/, bool /*loop*/) { return 0; }
    virtual void stopSound(unsigned /*handle*/) {}

    // Plays an effect on the ground of the current scene, at a cell position.
    virtual void playGroundEffect(int /*effectId*/, float /*x*/, float /*y*/) {}

    // Shakes the current scene's map as the client settings say.
    virtual void shakeScreen() {}

    // Sets the speed of the model action manager.
    virtual void setActionSpeedRatio(float /*ratio*/) {}
};
