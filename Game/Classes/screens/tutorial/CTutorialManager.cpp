#include "screens/tutorial/CTutorialManager.h"

#include "core/CContinualRunner.h"
#include "core/Log.h"
#include "core/Tinyxml_loader.h"
#include "core/app/GameLogic.h"
#include "data/TableReader.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "screens/tutorial/ITutorialCondition.h"
#include "screens/tutorial/TutorialArrow.h"
#include "screens/tutorial/TutorialRegistry.h"
#include "screens/tutorial/TutorialScriptCheck.h"

#include <tinyxml.h>

#include <utility>

namespace
{
constexpr const char* kScriptPath = "xml/tutorial.xml";
// As much of a text as a line of the log holds.
constexpr int kLoggedConditionBytes = 1024;

TiXmlElement* firstStep(TiXmlElement* tutorial)
{
    return tutorial ? tutorial->FirstChildElement("Step") : nullptr;
}

// The id of a tutorial element; 0 when it has none.
int idOf(const TiXmlElement* tutorial)
{
    int id = 0;
    TableRow(tutorial).read("id", id);
    return id;
}
} // namespace

CTutorialManager::CTutorialManager()
{
    registerTutorialEntries();
    m_script = Tinyxml_loader::LoadTiXmlCodument(kScriptPath);
    if (!m_script)
        m_script = std::make_unique<TiXmlDocument>();
    m_faulty = findFaultyTutorials(*m_script, kScriptPath);
}

CTutorialManager::~CTutorialManager()
{
    NetMessage::Instance()->UnregisterListener(this);
    GameReloadManager::sharedManager()->Unregister(this);
}

void CTutorialManager::loadScriptText(const char* xml)
{
    m_script = Tinyxml_loader::LoadTiXmlCodumentOnData(xml);
    m_faulty = findFaultyTutorials(*m_script, kScriptPath);
    m_faultsNamed.clear();
    m_currentStep = nullptr;
    m_currentTutorial = nullptr;
    m_runStack.clear();
}

void CTutorialManager::Initialize()
{
    NetMessage::Instance()->RegisterListener(MsgId::FinishedTutorials, this, &CTutorialManager::_onFinishedTutorials);
    GameReloadManager::sharedManager()->Register(this);
}

void CTutorialManager::_onFinishedTutorials(const char* frame)
{
    const MessageReader message(frame);
    for (const MessageReader& entry : message.records(/*first*/ 16, /*size*/ 4, /*count*/ message.i32(4)))
        m_done.insert(entry.i32(0));
}

void CTutorialManager::OnGameReloaded()
{
    m_done.clear();
    // Left as it was, the run stack would keep every tutorial from starting again in this process, the one that ran
    // at the reload included. Cleared, the tutorial restarts after the load as after a restart of the game.
    m_runStack.clear();
    m_currentStep = nullptr;
    TutorialArrow::detach();
}

void CTutorialManager::Next()
{
    if (std::exchange(m_advancePending, true))
        return;
    CContinualRunner::PostUserEvent([this] { _next(); }, eEventPriority_Normal);
}

void CTutorialManager::_next()
{
    m_advancePending = false;
    while (!m_runStack.empty())
    {
        if (m_runStack.back()->next())
            return;
        // next() may have changed the stack (a skip inside a step): pop only what is still on top.
        if (!m_runStack.empty())
            m_runStack.pop_back();
    }
    CContinualRunner::PostUserEvent([this] { CheckAndLaunch(); }, eEventPriority_Normal);
}

bool CTutorialManager::next()
{
    if (!m_currentStep)
    {
        _finish(idOf(m_currentTutorial));
        return false;
    }
    ITutorialFunction* function = tutorialFunctionOf(*m_currentStep);
    if (!function)
        return false;
    TiXmlElement* step = m_currentStep;
    const TiXmlElement* tutorial = m_currentTutorial;
    m_runStack.push_back(function);
    function->execute(step);
    // A step that started a tutorial anew inside its execute keeps that start.
    if (m_currentStep == step && m_currentTutorial == tutorial)
        m_currentStep = step->NextSiblingElement();
    return true;
}

void CTutorialManager::_finish(int id)
{
    MessageWriter(MsgId::FinishTutorial, /*length*/ 12).i32(8, id).send();
    m_done.insert(id);
    LOG_INFO("Tutorial id=%d done", id);
}

bool CTutorialManager::_isFirstFaultOf(const TiXmlElement* tutorial) const
{
    return m_faultsNamed.insert(tutorial).second;
}

bool CTutorialManager::_conditionsHold(TiXmlElement* tutorial, const char* conditions) const
{
    const std::string text = conditions;
    if (text.find(',') == std::string::npos)
    {
        ITutorialCondition* condition = TutorialConditionRegistry::find(text);
        if (!condition)
        {
            if (_isFirstFaultOf(tutorial))
                LOG_SERIOUS("Tutorial: no such condition '%.*s'", kLoggedConditionBytes, conditions);
            return false;
        }
        return condition->check(tutorial);
    }
    size_t start = 0;
    while (start <= text.size())
    {
        const size_t comma = std::min(text.find(',', start), text.size());
        ITutorialCondition* condition = TutorialConditionRegistry::find(text.substr(start, comma - start));
        // The log keeps a line's first kilobyte: read whole for each name, a long text of commas stalled for minutes.
        if (!condition)
        {
            if (_isFirstFaultOf(tutorial))
                LOG_SERIOUS("Tutorial: no such condition '%.*s'", kLoggedConditionBytes, conditions);
        }
        else if (!condition->check(tutorial))
            return false;
        start = comma + 1;
    }
    return true;
}

void CTutorialManager::CheckAndLaunch()
{
    TiXmlElement* root = m_script->RootElement();
    if (!root || !m_runStack.empty())
        return;
    // After a reload the finished tutorials are unknown until the load brings them; a trigger that fires during the
    // load must not start one of them again.
    const E_Game_State state = GameLogic::singleton()->GetState();
    if (state == E_Game_State::Login || state == E_Game_State::Loading)
        return;
    for (TiXmlElement* tutorial = root->FirstChildElement(); tutorial; tutorial = tutorial->NextSiblingElement())
    {
        if (!TableRow(tutorial).read("id", m_currentId))
        {
            if (_isFirstFaultOf(tutorial))
                LOG_SERIOUS("Tutorial: lost 'id' attribute.");
            continue;
        }
        // A tutorial that could never end would otherwise start again after every failed run.
        if (isTutorialDone(m_currentId) || m_faulty.contains(m_currentId))
            continue;
        const char* conditions = tutorial->Attribute("cond");
        if (!conditions)
        {
            if (_isFirstFaultOf(tutorial))
                LOG_SERIOUS("Tutorial: lost 'cond' attribute");
            continue;
        }
        if (!_conditionsHold(tutorial, conditions))
            continue;
        LOG_INFO("Tutorial run: %d", m_currentId);
        _launch(tutorial);
        return;
    }
}

void CTutorialManager::_launch(TiXmlElement* tutorial)
{
    m_currentTutorial = tutorial;
    m_currentStep = firstStep(tutorial);
    m_runStack.push_back(this);
    _next();
}

void CTutorialManager::SkipStep()
{
    if (!m_currentTutorial)
        return;
    // The id sent is the one marked done: the id examined last differs once the tutorial has ended.
    _finish(idOf(m_currentTutorial));
    m_runStack.clear();
    CheckAndLaunch();
}

void CTutorialManager::SkipAllStep()
{
    TiXmlElement* root = m_script->RootElement();
    if (!root)
        return;
    for (TiXmlElement* tutorial = root->FirstChildElement(); tutorial; tutorial = tutorial->NextSiblingElement())
    {
        const TableRow row(tutorial);
        int id = 0;
        if (!row.read("id", id) || isTutorialDone(id) || row.integer("skip") == 0)
            continue;
        _finish(id);
        m_runStack.clear();
    }
    CheckAndLaunch();
}

void CTutorialManager::RunStep(int id)
{
    TiXmlElement* root = m_script->RootElement();
    if (!root)
        return;
    m_runStack.clear();
    for (TiXmlElement* tutorial = root->FirstChildElement(); tutorial; tutorial = tutorial->NextSiblingElement())
    {
        if (!TableRow(tutorial).read("id", m_currentId))
        {
            if (_isFirstFaultOf(tutorial))
                LOG_SERIOUS("Tutorial: lost 'id' attribute.");
            continue;
        }
        if (m_currentId == id)
        {
            _launch(tutorial);
            return;
        }
    }
}
