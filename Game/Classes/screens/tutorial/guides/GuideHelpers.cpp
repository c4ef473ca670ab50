/*
 * Answers the guided steps' questions about the client: the own city and its selection, open
 * dialogs and their controls, a deferred call and an integer attribute. Nothing is cached here, so
 * each call sees the city and the dialogs as they stand at that moment.
 */
#include "screens/tutorial/guides/GuideHelpers.h"

#include "Engine/nodes/Node.h"
#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "core/CContinualRunner.h"
#include "player/Player.h"
#include "ui/dialog/CUIDialogManager.h"

#include <tinyxml.h>

namespace tutorial_guide
{
CCityBuildManager* ownCity()
{
    Player* player = GetMainPlayer();
    return player ? player->GetBuildManager() : nullptr;
}

int selectedBuildType()
{
    const CCityBuildManager* city = ownCity();
    const CCityController* selected = city ? city->getSelectedBuild() : nullptr;
    return selected ? selected->getBuildType() : 0;
}

bool isOpen(const std::string& uiName)
{
    return CUIDialogManager::getUIByName(uiName) != nullptr;
}

engine::Node* controllerOf(CUIDialogManager* dialog, const char* name, int index)
{
    if (!dialog)
        return nullptr;
    engine::Node* node = nullptr;
    engine::Node* parent = nullptr;
    float x = 0;
    float y = 0;
    // The position and the parent are filled only to satisfy the call; node counts only when the
    // dialog returns true.
    return dialog->getController(node, parent, name, index, x, y) ? node : nullptr;
}

void post(const std::function<void()>& call)
{
    CContinualRunner::PostUserEvent(call, eEventPriority_Normal);
}

bool readInt(const TiXmlElement* step, const char* name, int& value)
{
    switch (step->QueryIntAttribute(name, &value))
    {
    case TIXML_NO_ATTRIBUTE:
        return false;
    case TIXML_WRONG_TYPE:
        // TinyXML leaves the target unwritten on a wrong type, so without this reset a number from
        // the step's earlier run would stay in force.
        value = 0;
        return true;
    default:
        return true;
    }
}

} // namespace tutorial_guide
