// One function per kind of source (docs/content.md). Each writes its results and returns their paths.
#pragma once

#include "Source.h"

Outputs convertArt(const Task& task);
Outputs convertFonts(const Task& task);
Outputs convertMask(const Task& task);
Outputs convertRecords(const Task& task);
Outputs convertSounds(const Task& task);
