/*
 * Keeps the installed pointer and falls back to a shared base object, whose methods do nothing,
 * while it is null.
 */
#include "battle/feedback/IBattleFeedback.h"

#include "core/ChaSingleton.h"

namespace
{
IBattleFeedback* installed = nullptr;
}

IBattleFeedback& IBattleFeedback::current()
{
    return installed ? *installed : *ChaSingleton<IBattleFeedback>::singleton();
}

void IBattleFeedback::install(IBattleFeedback* feedback)
{
    installed = feedback;
}
