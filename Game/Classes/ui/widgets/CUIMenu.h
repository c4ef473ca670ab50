// The engine's menu and control button, as layouts make them. They add nothing but their type.
#pragma once

#include "Engine/nodes/ControlButton.h"
#include "Engine/nodes/Menu.h"

class CUIMenu : public engine::Menu
{
};

class CUIControlButton : public engine::ControlButton
{
};
