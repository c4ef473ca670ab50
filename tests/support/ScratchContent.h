// A scratch folder that is searched for content ahead of the sample content.
#pragma once

#include "Engine/io/Files.h"
#include "support/Paths.h"
#include "support/ScratchFolder.h"

class ScratchContent : public ScratchFolder
{
public:
    ScratchContent() { engine::Files::setContentRoots({path(), sampleContentFolder()}); }
};
