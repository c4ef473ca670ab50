/*
 * Drives the first battle's lesson from the events of the battle and its HUD. execute reads the
 * attributes, resets the flags, registers the listeners and calls run; the callbacks then update a
 * flag or the hero count and call run again. run chooses a state, go aims m_cursor at the first
 * child with that tag, and next runs one child per call.
 */
#include "screens/tutorial/guides/TutFunc_DoFirstRaid.h"

#include "core/CContinualRunner.h"
#include "core/Log.h"
#include "screens/tutorial/TutorialRegistry.h"
#include "screens/tutorial/guides/GuideHelpers.h"
#include "session/raid/CBattleManager.h"
#include "session/screens/CBattleUI.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tinyxml.h>

void TutFunc_DoFirstRaid::execute(TiXmlElement* step)
{
    m_step = step;
    const char* cell = step->Attribute("cell");
    if (!cell)
    {
        LOG_SERIOUS("Tutorial-DoFirstRaid: no attribute 'cell'");
        return;
    }
    // Two numbers; the second is not used here.
    if (std::count(cell, cell + std::strlen(cell), ',') != 1)
    {
        LOG_SERIOUS("Tutorial-DoFirstRaid: 'cell' must has 2 elem");
        return;
    }
    // atoi stops at the comma, so "3,5" gives card 3.
    m_strategyCell = std::atoi(cell);
    if (!tutorial_guide::readInt(step, "heros", m_herosLeft))
    {
        LOG_SERIOUS("Tutorial-DoFirstRaid: no attribute 'heros'");
        return;
    }
    m_strategyCast = false;
    m_allReleased = false;
    m_ended = false;
    // A run cut short by a reload leaves its state behind; without this the first state would not replay.
    m_state.clear();
    m_cursor = nullptr;

    CBattleUI::singleton()->setOnCellClicked([this](int /*card*/) { run(); });
    CBattleManager::singleton()->RegListener(this);
    GameReloadManager::sharedManager()->Register(this);
    FrameManager::singleton()->RegListener(this);
    run();
}

void TutFunc_DoFirstRaid::run()
{
    // With two heroes to send, after the cast: while the spell's card is still selected the state
    // is TouchHero, with another card it is TouchArea, and once both are queued it becomes
    // AtAllReleased.
    const bool selected = CBattleUI::singleton()->getCurSel() == m_strategyCell;
    const char* wanted = nullptr;
    if (!m_strategyCast)
        wanted = selected ? "TouchBuild" : "TouchSkill";
    else if (m_allReleased)
        return;
    else if (selected)
        wanted = "TouchHero";
    else if (m_herosLeft > 0)
        wanted = "TouchArea";
    else
    {
        // From here on run returns early, so further card taps cannot lead back to TouchHero or
        // TouchArea.
        m_allReleased = true;
        wanted = "AtAllReleased";
    }
    go(wanted);
}

void TutFunc_DoFirstRaid::go(const char* name)
{
    // Each card tap calls run, often with the same result; without this check the state's children
    // would start over from the first.
    if (m_state == name)
        return;
    m_state = name;
    m_cursor = m_step ? m_step->FirstChildElement(name) : nullptr;
    next();
}

bool TutFunc_DoFirstRaid::next()
{
    // Running out of children returns true while the lesson goes on, and false once m_ended is
    // set.
    if (!m_cursor)
        return !m_ended;
    ITutorialFunction* function = tutorialFunctionOf(*m_cursor);
    if (!function)
        return false;
    TiXmlElement* child = m_cursor;
    // Moved on first: a child that changes the state aims the cursor itself.
    m_cursor = child->NextSiblingElement(m_state.c_str());
    function->execute(child);
    return true;
}

void TutFunc_DoFirstRaid::onUpdateStrategy(eSTRATEGY_EVENT event, unsigned /*spellIndex*/)
{
    if (event != eSTRATEGY_EVENT::Cast)
        return;
    m_strategyCast = true;
    CContinualRunner::PostUserEvent([this] { run(); }, eEventPriority_Normal);
}

void TutFunc_DoFirstRaid::onBattle(eBATTLE_EVENT event, ToyParam* /*param*/)
{
    if (event != eBATTLE_EVENT::HeroQueued)
        return;
    --m_herosLeft;
    run();
}

void TutFunc_DoFirstRaid::onGameStateChange()
{
    // Only posts the removal, so the listener is not taken out while the frame manager is still
    // calling it.
    UnRegistAll();
    m_ended = true;
    go("End");
}

void TutFunc_DoFirstRaid::OnGameReloaded()
{
    UnRegistAll();
}

void TutFunc_DoFirstRaid::UnRegistAll()
{
    CContinualRunner::PostUserEvent(
        [this] {
            GameReloadManager::sharedManager()->Unregister(this);
            FrameManager::singleton()->UnRegListener(this);
            CBattleUI::singleton()->setOnCellClicked({});
            CBattleManager::singleton()->UnRegListener(this);
        },
        eEventPriority_Normal);
}
