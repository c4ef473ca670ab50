#include "CityGame.h"
#include "Engine/io/XmlText.h"
#include "Entries.h"
#include "core/GameReloadManager.h"
#include "screens/tutorial/CTutorialManager.h"
#include "screens/tutorial/ITutorialFunction.h"
#include "screens/tutorial/TutorialRegistry.h"

#include <tinyxml.h>

#include <string>
#include <vector>

namespace
{
// Each tutorial gets this long to run its steps as far as they go without the player.
constexpr int kFramesATutorial = 20;
// The tutorials that are also started by their ids, whatever their conditions say.
constexpr std::size_t kStartedById = 4;

// As a reload of the game ends the tutorial: every kind of step lets go of the step it ran, and the manager of the
// script's run. The steps hold elements of the script, which the next input replaces.
void endTheTutorial()
{
    for (const auto& [name, step] : TutorialFunctionRegistry::GetRegisterMap())
    {
        if (auto* reloaded = dynamic_cast<IGameReloaded*>(step))
            reloaded->OnGameReloaded();
    }
    CTutorialManager::singleton()->OnGameReloaded();
    // What the steps left for later runs while the script they read is still there.
    fuzz::CityGame::run(2);
}

std::vector<int> tutorialIds(const std::string& script)
{
    std::vector<int> ids;
    TiXmlDocument document;
    engine::parseXml(document, script);
    const TiXmlElement* root = document.RootElement();
    for (const TiXmlElement* tutorial = root ? root->FirstChildElement() : nullptr;
         tutorial && ids.size() < kStartedById; tutorial = tutorial->NextSiblingElement())
    {
        if (int id = 0; tutorial->QueryIntAttribute("id", &id) == TIXML_SUCCESS)
            ids.push_back(id);
    }
    return ids;
}
} // namespace

// The input is the tutorial script, run in the city: the manager checks it, starts the first tutorial whose conditions
// hold, and then, one after another, the first few by their ids; each runs a while and is skipped.
void fuzz::tutorialScript(std::string_view bytes)
{
    CityGame::shared();
    CTutorialManager* manager = CTutorialManager::singleton();
    endTheTutorial();
    const std::string script(bytes);
    manager->loadScriptText(script.c_str());
    manager->CheckAndLaunch();
    CityGame::run(kFramesATutorial);
    for (const int id : tutorialIds(script))
    {
        manager->RunStep(id);
        CityGame::run(kFramesATutorial);
        manager->SkipStep();
        CityGame::run(2);
    }
}
