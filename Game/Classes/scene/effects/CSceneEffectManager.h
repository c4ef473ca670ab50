// Builds scene effects by their id in the effect table.
#pragma once

#include "scene/effects/ISceneEffect.h"

class CSceneEffectManager
{
public:
    static CSceneEffectManager* sharedManager();

    // A new, started effect. Null for an unknown id, or a file that is neither a layout nor a particle list.
    ISceneEffectPtr GetEffectByID(int id);
    // Takes a finished effect out of its parent. Null is ignored.
    void recycle(ISceneEffect* effect);
    // Called between battles. Effects are cheap to build, so none is kept for reuse and there is nothing to drop.
    void clearCache() {}
};
