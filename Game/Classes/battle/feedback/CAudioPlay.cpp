/*
 * Forwards each nonzero id to the current feedback, with looping off.
 */
#include "battle/feedback/CAudioPlay.h"

#include "battle/feedback/IBattleFeedback.h"

void CAudioPlay::playSoundEffct(int soundId)
{
    if (soundId != 0)
        IBattleFeedback::current().playSound(soundId, /*loop*/ false);
}
