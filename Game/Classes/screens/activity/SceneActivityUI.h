// The menu of events that stands on the home map.
#pragma once

#include "core/ChaSingleton.h"

class IMap;

class SceneActivityUI : public ChaSingleton<SceneActivityUI>
{
public:
    void showUI(IMap* map);
};
