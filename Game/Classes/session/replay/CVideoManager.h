// Records a battle message by message, and turns the record into a replay file.
#pragma once

#include "core/ChaSingleton.h"
#include "net/MsgId.h"

#include <string_view>

class CVideoManager : public ChaSingleton<CVideoManager>
{
public:
    void reset();
    void setVideoName(std::int64_t battleId);
    void saveMsg(MsgId id, std::string_view bytes);
    void writeVideo();
    void requestZipFile();
};
