// The notifications that the device shows while the game is closed: force full again, and each building finished.
// Every change rewrites a file in the writable folder, which the phone's side reads.
#pragma once

#include "core/ChaSingleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum class PushMessageType
{
    ForceFull = 0,
    BuildingFinished = 1,
};

struct PushMessage
{
    int64_t time = 0; // Seconds since 1970.
    PushMessageType type = PushMessageType::ForceFull;
    std::string text;
    int buildingId = 0;
};

class PushMessageManager : public ChaSingleton<PushMessageManager>
{
public:
    static constexpr const char* ms_pushFilePath = "torva_notify_file.txt";

    void onForceMessageChanged();
    void onBuildMessageChanged();

private:
    // False when the time falls in the quiet hours, and nothing is added.
    bool _addNotify(PushMessageType type, int64_t time, const std::string& text, int buildingId);
    void _sortNotify();
    void _saveFile();

    std::map<PushMessageType, std::vector<PushMessage>> m_messages;
};
