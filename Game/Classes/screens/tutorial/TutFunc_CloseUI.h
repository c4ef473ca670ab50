// A step that waits for the player to close a dialog: "AtUI" while the dialog named "ui" is open, "End" once it is
// not. Started while the dialog is closed, it enters "End" at once; if the dialog opens while the children of "End"
// are still running, it goes back to "AtUI" for the last time.
#pragma once

#include "screens/tutorial/TutFunc_DoUIEvent.h"

class TutFunc_CloseUI : public TutFunc_DoUIEvent
{
public:
    void UnRegistAll() override;
    void run() override;
    void startup(TiXmlElement* step) override;

private:
    std::string m_ui;
};
