#include "screens/tutorial/TutFunc_CloseUI.h"

#include "core/CContinualRunner.h"
#include "core/Log.h"
#include "ui/dialog/CUIDialogManager.h"

#include <tinyxml.h>

void TutFunc_CloseUI::startup(TiXmlElement* step)
{
    const char* ui = step->Attribute("ui");
    if (!ui)
    {
        LOG_SERIOUS("Tutorial-CloseUI: lost attribute 'ui'");
        return;
    }
    m_ui = ui;
    // It hears reloads too, which end the wait: left registered, the step would follow the dialogs of the next login
    // and advance whatever tutorial runs then. Posted, like the removal, so that the two keep their order.
    CContinualRunner::PostUserEvent(
        [this] {
            GameReloadManager::sharedManager()->Register(this);
            CUIDialogManager::registerUIEvent(this);
        },
        eEventPriority_Normal);
    m_ended = false;
    run();
}

void TutFunc_CloseUI::run()
{
    std::string wanted = "AtUI";
    if (!CUIDialogManager::getUIByName(m_ui))
    {
        m_ended = true;
        wanted = "End";
    }
    if (m_state != wanted)
        go(wanted);
}

void TutFunc_CloseUI::UnRegistAll()
{
    CContinualRunner::PostUserEvent(
        [this] {
            GameReloadManager::sharedManager()->Unregister(this);
            CUIDialogManager::unregisterUIEvent(this);
        },
        eEventPriority_Normal);
}
