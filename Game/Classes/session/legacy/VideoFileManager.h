// The replay files of the older battle design.
#pragma once

#include "core/ChaSingleton.h"

class VideoFileManager : public ChaSingleton<VideoFileManager>
{
public:
    // Called every second; now and then it retries an upload that failed.
    void RequestReupload();
};
