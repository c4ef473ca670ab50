// The tutorial engine. It reads the tutorial script once, keeps the set of tutorials that the player has finished
// (from the server at login, extended as tutorials end), and whenever nothing runs starts the first unfinished
// tutorial whose conditions hold. A tutorial is a list of steps; the manager runs them one per advance through its
// run stack and reports every finished or skipped tutorial to the server. One instance, made on first use.
#pragma once

#include "core/ChaSingleton.h"
#include "core/GameReloadManager.h"
#include "screens/tutorial/ITutorialFunction.h"

#include <memory>
#include <set>
#include <vector>

class TiXmlDocument;

class CTutorialManager : public ITutorialFunction, public IGameReloaded, public ChaSingleton<CTutorialManager>
{
public:
    // The manager sits at the bottom of its own run stack while a tutorial runs; as a step it does nothing.
    void execute(TiXmlElement* /*step*/) override {}
    // The step runner: starts the next step of the running tutorial, or reports the tutorial once none is left.
    bool next() override;

    // Listens for the finished tutorials. The own city's manager calls it before every login.
    void Initialize();
    // Starts the first eligible tutorial, when none runs.
    void CheckAndLaunch();
    // A step has done its work. Advances once, on a later frame, however often it is called before that.
    void Next();

    bool isTutorialDone(int id) const { return m_done.contains(id); }
    bool isInTutorial() const { return m_currentStep != nullptr; }
    // The overlay's skip buttons: the running tutorial, or every unfinished one marked "skip".
    void SkipStep();
    void SkipAllStep();
    // Starts the tutorial at once, whatever its conditions and whether it is done.
    void RunStep(int id);

    void OnGameReloaded() override;

    // Replaces the script with the given text; for tests that bring their own tutorials.
    void loadScriptText(const char* xml);

private:
    friend class ChaSingleton<CTutorialManager>;

    CTutorialManager();
    ~CTutorialManager() override;

    void _next();
    void _launch(TiXmlElement* tutorial);
    bool _conditionsHold(TiXmlElement* tutorial, const char* conditions) const;
    // Sends 1110 with the given id and marks the same id done.
    void _finish(int id);
    void _onFinishedTutorials(const char* frame);

    // Every check meets a faulty tutorial again: each is named the first time, once a script, where a script of
    // 50,000 tutorials without an id wrote as many lines at every check.
    bool _isFirstFaultOf(const TiXmlElement* tutorial) const;

    int m_currentId = 0;                       // of the tutorial element examined last
    TiXmlElement* m_currentStep = nullptr;     // the next step to start; null once the running tutorial has none left
    TiXmlElement* m_currentTutorial = nullptr; // started last; kept after it ends
    std::unique_ptr<TiXmlDocument> m_script;
    std::set<int> m_done;
    std::set<int> m_faulty;                     // found so at load; they never start
    std::vector<ITutorialFunction*> m_runStack; // the back is the top; not owned
    bool m_advancePending = false;
    mutable std::set<const TiXmlElement*> m_faultsNamed; // since the script was read; elements of m_script
};
