#include "screens/tutorial/TutFunc_DoUIEvent.h"

#include "screens/tutorial/CTutorialManager.h"
#include "screens/tutorial/TutorialRegistry.h"

#include <tinyxml.h>

void TutFunc_DoUIEvent::execute(TiXmlElement* step)
{
    m_state.clear();
    m_cursor = nullptr;
    m_ended = false;
    m_step = step;
    startup(step);
}

void TutFunc_DoUIEvent::go(const std::string& name)
{
    m_state = name;
    m_cursor = m_step ? m_step->FirstChildElement(name.c_str()) : nullptr;
    next();
}

void TutFunc_DoUIEvent::beginUnlessDone(bool done)
{
    m_ended = done;
    if (done)
        CTutorialManager::singleton()->Next();
    else
        run();
}

bool TutFunc_DoUIEvent::next()
{
    if (m_cursor)
    {
        ITutorialFunction* function = tutorialFunctionOf(*m_cursor);
        if (!function)
        {
            // A dropped step stops following the dialogs: it would otherwise act in whatever tutorial runs later.
            UnRegistAll();
            return false;
        }
        TiXmlElement* child = m_cursor;
        // The cursor moves on before the child runs: a child that changes the state re-aims the cursor itself, and
        // that aim stands.
        m_cursor = child->NextSiblingElement(m_state.c_str());
        function->execute(child);
        return true;
    }
    if (m_ended)
    {
        UnRegistAll();
        return false;
    }
    return true;
}

void TutFunc_DoUIEvent::onUIShowed(const std::string& /*name*/)
{
    if (m_ended && m_state != "End")
        return;
    run();
}

void TutFunc_DoUIEvent::onUIClosed(const std::string& /*name*/)
{
    if (m_ended && m_state != "End")
        return;
    run();
}

void TutFunc_DoUIEvent::OnGameReloaded()
{
    UnRegistAll();
}
