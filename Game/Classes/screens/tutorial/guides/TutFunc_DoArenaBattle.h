// The tutorial step of the first arena fight: the arena building, its dialog, an opponent, the fight, and two heroes
// sent into the arena battle. It hooks the dialog's opponent buttons while no opponent is picked. A player with any
// arena history skips it.
#pragma once

#include "screens/tutorial/TutFunc_DoUIEvent.h"

class TutFunc_DoArenaBattle : public TutFunc_DoUIEvent
{
public:
    void UnRegistAll() override;
    void startup(TiXmlElement* step) override;
    void run() override;
};
