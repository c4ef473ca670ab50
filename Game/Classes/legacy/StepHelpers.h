// What the older tutorial's steps ask of the game and of the older frames, in one place.
#pragma once

#include "ui/frames/FormBase.h"
#include "ui/layoutframe/D_Frame.h"

namespace older_tutorial
{
// Whether the player's own city is shown.
bool isInOwnCity();

// The control at a path of the frame's layout; null when the frame, its layout or the control is missing.
template <class T = D_Control>
T* controlOf(const BaseFrame* frame, const char* path)
{
    const D_Frame* layout = frame ? frame->GetFrame() : nullptr;
    return layout ? layout->Get<T>(path) : nullptr;
}
} // namespace older_tutorial
