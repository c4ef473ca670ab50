// The steps that drive the tutorial overlay (CTutorialUI): build it from a layout, play its timelines, change its
// texts and close it.
#pragma once

#include "screens/tutorial/ITutorialFunction.h"

// "ccbi": the layout. Advances at once.
class TutFunc_LoadCCBI : public ITutorialFunction
{
public:
    void execute(TiXmlElement* step) override;
};

// "timeline"; "wait_for_done": advance when it ends; "wait_for_touch": advance on a tap once the text is complete.
// With both, whichever comes first advances, once; with neither, it advances at once.
class TutFunc_PlayCCBI : public ITutorialFunction
{
public:
    void execute(TiXmlElement* step) override;
};

// "timeline", optional: played before the overlay closes, when it is visible. Advances once the overlay closes.
class TutFunc_CloseCCBI : public ITutorialFunction
{
public:
    void execute(TiXmlElement* step) override;
};

// "tid" into the label "ctrl". Advances at once.
class TutFunc_SetCCBIText : public ITutorialFunction
{
public:
    void execute(TiXmlElement* step) override;
};
