/*
 * Each step here reads its attributes, drives the shared CTutorialUI overlay and moves the
 * tutorial on with CTutorialManager::Next. A missing required attribute is logged and returns
 * before Next, so the tutorial stays on that step. Steps that have to wait do so through the
 * overlay's two callbacks, animation complete and touch up. These belong to the overlay and
 * outlive the step that set them, so a step has to set or clear both.
 */
#include "screens/tutorial/TutorialOverlaySteps.h"

#include "core/Log.h"
#include "data/TableReader.h"
#include "screens/tutorial/CTutorialManager.h"
#include "screens/tutorial/CTutorialUI.h"

#include <tinyxml.h>

namespace
{
void advance()
{
    CTutorialManager::singleton()->Next();
}
} // namespace

void TutFunc_LoadCCBI::execute(TiXmlElement* step)
{
    const char* path = step->Attribute("ccbi");
    if (!path)
    {
        LOG_SERIOUS("Tutorial LoadCCBI: lost attribute 'ccbi'");
        return;
    }
    CTutorialUI::singleton()->LoadCCBI(path);
    advance();
}

void TutFunc_PlayCCBI::execute(TiXmlElement* step)
{
    const char* timeline = step->Attribute("timeline");
    if (!timeline)
    {
        LOG_SERIOUS("Tutorial PlayCCBI: lost attribute 'timeline'");
        return;
    }
    const TableRow row(step);
    const bool waitForTouch = row.integer("wait_for_touch") != 0;
    const bool waitForDone = row.integer("wait_for_done") != 0;
    CTutorialUI* overlay = CTutorialUI::singleton();

    if (waitForDone)
    {
        overlay->setAnimationCompleteFunc([overlay] {
            advance();
            overlay->setTouchUpFunc(nullptr);
        });
        overlay->setTouchTransparent(false);
    }
    else
    {
        // Clears what an earlier step may have left, or the end of this timeline would advance the
        // tutorial unasked.
        overlay->setAnimationCompleteFunc(nullptr);
        overlay->setTouchTransparent(true);
    }

    if (waitForTouch)
    {
        // The first tap on a text that still types only completes it.
        overlay->setTouchUpFunc([overlay] {
            if (overlay->setCurLabelFinish())
                return;
            advance();
            overlay->setAnimationCompleteFunc(nullptr);
        });
    }
    else
        overlay->setTouchUpFunc(nullptr);

    if (!waitForTouch && !waitForDone)
        advance();
    // Started last, so that both callbacks are in place before the timeline can end.
    overlay->playAnimation(timeline);
}

void TutFunc_CloseCCBI::execute(TiXmlElement* step)
{
    CTutorialUI* overlay = CTutorialUI::singleton();
    const char* timeline = step->Attribute("timeline");
    // An overlay that is not visible closes at once, without waiting for the end of a timeline.
    if (timeline && overlay->isVisible())
    {
        overlay->setAnimationCompleteFunc([overlay] {
            overlay->setTouchUpFunc(nullptr);
            overlay->closeUI(true);
            advance();
        });
        overlay->playAnimation(timeline);
        return;
    }
    // Closed before Next, so that this call cannot close an overlay that the following step opens.
    overlay->closeUI(true);
    advance();
}

void TutFunc_SetCCBIText::execute(TiXmlElement* step)
{
    const char* tid = step->Attribute("tid");
    if (!tid)
    {
        LOG_SERIOUS("Tutorial SetCCBIText: lost attribute 'tid'");
        return;
    }
    const char* ctrl = step->Attribute("ctrl");
    if (!ctrl)
    {
        LOG_SERIOUS("Tutorial SetCCBIText: lost attribute 'ctrl'");
        return;
    }
    CTutorialUI::singleton()->setText(ctrl, tid);
    advance();
}
