// The older frame that asks a new player for a name.
#pragma once

#include "core/ChaSingleton.h"
#include "ui/frames/FormBase.h"

class CreateRoleFrame : public FormBase, public ChaSingleton<CreateRoleFrame>
{
};
