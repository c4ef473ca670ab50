/*
 * Moves the review lessons through their states. The achievement lesson is judged by quest data
 * and the defeat lesson by the open dialogs, while the two replay lessons end on a change of the
 * game state. Their flags m_mailSeen and m_replaySeen keep such a change from ending a lesson
 * before the player has seen its subject. Removal of the listeners is posted to a later frame, so
 * a step may ask for it from inside a callback.
 */
#include "screens/tutorial/guides/ReviewGuides.h"

#include "core/Log.h"
#include "core/app/GameLogic.h"
#include "net/NetMessage.h"
#include "player/tasks/ActivityManager.h"
#include "screens/tutorial/CTutorialManager.h"
#include "screens/tutorial/guides/GuideHelpers.h"
#include "session/replay/CRecordRaidManager.h"
#include "ui/dialog/CUIDialogManager.h"

#include <tinyxml.h>

using namespace tutorial_guide;

// ---- An achievement ----

void TutFunc_DoViewAchieve::startup(TiXmlElement* step)
{
    // A mend: a word reads as 0, as in the other lessons; unread, it kept the quest of the run before.
    if (!readInt(step, "quest_id", m_questId))
    {
        LOG_SERIOUS("Tutorial-DoViewAchieve: no attribute 'quest_id'");
        // Both attributes are read before anything is registered, so a step that lacks one leaves
        // no listener behind.
        return;
    }
    if (!readInt(step, "quest_lv", m_questLevel))
    {
        LOG_SERIOUS("Tutorial-DoViewAchieve: no attribute 'quest_lv'");
        return;
    }
    NetMessage::Instance()->RegisterListener(MsgId::QuestRewardGranted, this,
                                             [this](const char*) { post([this] { run(); }); });
    GameReloadManager::sharedManager()->Register(this);
    CUIDialogManager::registerUIEvent(this);
    beginUnlessDone(isDone());
}

bool TutFunc_DoViewAchieve::isDone() const
{
    const ClientQuestData* quest = ActivityManager::singleton()->getTaskData(m_questId);
    // The clamp keeps a negative level from turning into a huge unsigned one: -1 would become
    // 4294967295 and be out of reach, whereas 0 is met by whatever level the quest has. A quest
    // without data is not done.
    return quest && (quest->state == ClientQuestData::kFinished ||
                     quest->level >= static_cast<unsigned>(std::max(m_questLevel, 0)));
}

void TutFunc_DoViewAchieve::run()
{
    std::string wanted;
    if (isDone())
    {
        m_ended = true;
        wanted = "End";
    }
    else
        wanted = isOpen("achievement") ? "AtAchievement" : "AtMain";
    if (wanted != m_state)
        go(wanted);
}

void TutFunc_DoViewAchieve::UnRegistAll()
{
    post([this] {
        GameReloadManager::sharedManager()->Unregister(this);
        CUIDialogManager::unregisterUIEvent(this);
        NetMessage::Instance()->UnregisterListener(this);
    });
}

// ---- From the mail box to a replay ----

void TutFunc_DoReplayRaid::startup(TiXmlElement* /*step*/)
{
    GameReloadManager::sharedManager()->Register(this);
    CUIDialogManager::registerUIEvent(this);
    FrameManager::singleton()->RegListener(this);
    m_ended = false;
    // Cleared so that a mail box opened in an earlier run does not let the next game state change
    // end this one.
    m_mailSeen = false;
    run();
}

void TutFunc_DoReplayRaid::run()
{
    std::string wanted = "AtMain";
    if (isOpen("mail_box"))
    {
        // Stays set after the mail box closes: the state may fall back to AtMain, and a later
        // switch of the game state still ends the step.
        m_mailSeen = true;
        wanted = "AtMail";
    }
    if (wanted != m_state)
        go(wanted);
}

void TutFunc_DoReplayRaid::onGameStateChange()
{
    if (!m_mailSeen)
        return;
    m_ended = true;
    if (m_state != "End")
        go("End");
}

void TutFunc_DoReplayRaid::UnRegistAll()
{
    post([this] {
        GameReloadManager::sharedManager()->Unregister(this);
        CUIDialogManager::unregisterUIEvent(this);
        FrameManager::singleton()->UnRegListener(this);
    });
}

// ---- A packaged replay ----

void TutFunc_ViewReplay::startup(TiXmlElement* step)
{
    const char* file = step->Attribute("file");
    if (!file)
    {
        LOG_SERIOUS("Tutorial-ViewReplay: no attribute 'file'");
        return;
    }
    GameReloadManager::sharedManager()->Register(this);
    FrameManager::singleton()->RegListener(this);
    m_ended = false;
    m_replaySeen = false;
    // Comes last so that the listener is in place and m_replaySeen is cleared before the game can
    // switch to RaidReplay.
    CRecordRaidManager::singleton()->tutorialRecord(file);
}

void TutFunc_ViewReplay::onGameStateChange()
{
    const E_Game_State state = GameLogic::singleton()->GetState();
    if (state == E_Game_State::RaidReplay)
    {
        m_replaySeen = true;
        return;
    }
    // States passed through on the way are ignored, as is the own city before the replay: only
    // RaidReplay followed later by OwnCity gets past this line.
    if (!m_replaySeen || state != E_Game_State::OwnCity)
        return;
    m_ended = true;
    if (m_state != "End")
        go("End");
    // run is empty in this step, so it hands on to the tutorial manager itself, after End has been
    // entered.
    CTutorialManager::singleton()->Next();
}

void TutFunc_ViewReplay::UnRegistAll()
{
    post([this] {
        GameReloadManager::sharedManager()->Unregister(this);
        FrameManager::singleton()->UnRegListener(this);
    });
}

// ---- After a defeat ----

void TutFunc_DoDefeatGuide::startup(TiXmlElement* /*step*/)
{
    GameReloadManager::sharedManager()->Register(this);
    CUIDialogManager::registerUIEvent(this);
    m_ended = false;
    run();
}

void TutFunc_DoDefeatGuide::run()
{
    std::string wanted;
    // Tested before the list, which may still be open beneath it. Opening a hero's detail is all
    // the lesson asks; no player data is checked.
    if (isOpen("hero_info"))
    {
        m_ended = true;
        wanted = "End";
    }
    else
        wanted = isOpen("hero_list_01") ? "AtHeroStorage" : "AtMain";
    if (wanted != m_state)
        go(wanted);
}

void TutFunc_DoDefeatGuide::UnRegistAll()
{
    post([this] {
        GameReloadManager::sharedManager()->Unregister(this);
        CUIDialogManager::unregisterUIEvent(this);
    });
}
