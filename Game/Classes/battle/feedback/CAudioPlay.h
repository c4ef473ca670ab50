// Plays the battle's one-shot sounds.
#pragma once

class CAudioPlay
{
public:
    // Id 0 is silence.
    static void playSoundEffct(int soundId);
};
