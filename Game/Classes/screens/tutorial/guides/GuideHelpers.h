// What the guided tutorial steps ask of the rest of the client, in one place.
#pragma once

#include <functional>
#include <string>

class CCityBuildManager;
class CCityController;
class CUIDialogManager;
class TiXmlElement;

namespace engine
{
class Node;
}

namespace tutorial_guide
{
// The main player's city, or null before it is made.
CCityBuildManager* ownCity();
// The type of the own city's selected building (a pending placement first), or 0.
int selectedBuildType();
bool isOpen(const std::string& uiName);
// The control that the dialog answers for the arrow under that name, or null.
engine::Node* controllerOf(CUIDialogManager* dialog, const char* name, int index = 0);
// Runs on a later frame: steps never change a register inside its walk.
void post(const std::function<void()>& call);
// Whether the step has the attribute. One that is there but not a number reads as 0; a missing one leaves the value.
bool readInt(const TiXmlElement* step, const char* name, int& value);
} // namespace tutorial_guide
