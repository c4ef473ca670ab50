/*
 * Plans the device's notifications and writes them out as lines of text. Each public handler
 * brings one kind of message in m_messages up to date, passing new ones through _addNotify, which
 * refuses times in the quiet hours. Both then end in _saveFile, which has _sortNotify order and
 * thin the lists before the file is built again from nothing.
 */
#include "player/notifications/PushMessageManager.h"

#include "Engine/base/Clock.h"
#include "city/CCityBuildManager.h"
#include "city/CSelfCityManager.h"
#include "city/controllers/CCityController.h"
#include "core/app/LocalFiles.h"
#include "data/city/BuildConfigManager.h"
#include "data/settings/CGlobalConfig.h"
#include "player/Player.h"
#include "ui/text/Localised.h"

#include <algorithm>
#include <unordered_set>

namespace
{
constexpr const char* sc_ForceNotifyTID = "message_11";
constexpr const char* sc_BuildNotifyTID = "message_12";

// Works on local time of day, and both bounds are themselves allowed. With a morning of 28800 and
// an evening of 79200, a message for 22:00:00 passes, while one for 22:00:01 or 07:59:59 is
// refused.
bool fallsInQuietHours(int64_t time)
{
    const std::tm local = engine::Clock::localTime(time);
    const int secondOfDay = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
    const auto [evening, morning] = *CGlobalConfig::singleton()->getDisabletime();
    return secondOfDay < morning || secondOfDay > evening;
}

// The file's reader knows no escapes, so an ampersand in a text is written as it stands.
void appendLine(std::string& lines, int64_t number, const std::string& text, const std::string& kind)
{
    lines += std::to_string(number) + "&" + text + "&" + kind + "\r\n";
}
} // namespace

void PushMessageManager::onForceMessageChanged()
{
    const Player& player = *GetMainPlayer();
    if (player.getForce() < player.getMaxForce())
    {
        // In 64 bits, so that a time past 2038 does not wrap round to one long gone.
        const int64_t fullAt = engine::Clock::wallSeconds() + player.getReplaceAllForceTime();
        // The force belongs to no building, hence the id 0.
        _addNotify(PushMessageType::ForceFull, fullAt, textOf(sc_ForceNotifyTID).str(), 0);
    }
    else
    {
        m_messages[PushMessageType::ForceFull].clear();
    }
    _saveFile();
}

void PushMessageManager::onBuildMessageChanged()
{
    CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    if (!city)
        return;

    // Keyed by building id, with the time at which each upgrade ends.
    const auto& upgrades = GetMainPlayer()->GetCityManager()->getUpgradingBuilds();
    // The buildings already announced, looked up once each rather than searched for among all of them.
    std::unordered_set<int> announced;
    for (const PushMessage& message : m_messages[PushMessageType::BuildingFinished])
        announced.insert(message.buildingId);
    for (const auto& [buildingId, endTime] : upgrades)
    {
        const CCityController* building = city->getBuilding(buildingId);
        const BuildConfigLV* level = building ? building->getLevelConfig() : nullptr;
        if (!level || announced.contains(buildingId))
            continue;
        const SSString name = textOf(level->building->nameId);
        // The config is that of the present level, so a building at level 3 is announced as
        // reaching 4.
        const SSString text = textOf(sc_BuildNotifyTID).format(name, level->level + 1);
        // A refused message is not marked as announced, so the next change tries that building
        // again.
        if (_addNotify(PushMessageType::BuildingFinished, endTime, text.str(), buildingId))
            announced.insert(buildingId);
    }
    // Messages outlive the call that made them, so those whose building is no longer being
    // upgraded must be taken out here.
    std::erase_if(m_messages[PushMessageType::BuildingFinished],
                  [&upgrades](const PushMessage& message) { return !upgrades.contains(message.buildingId); });
    _saveFile();
}

bool PushMessageManager::_addNotify(PushMessageType type, int64_t time, const std::string& text, int buildingId)
{
    if (fallsInQuietHours(time))
        return false;
    std::vector<PushMessage>& messages = m_messages[type];
    // The force has at most one message, and a new time replaces the old. Buildings keep one each,
    // so theirs are added to the list.
    if (type == PushMessageType::ForceFull)
        messages.clear();
    messages.push_back({time, type, text, buildingId});
    return true;
}

// Also drops those that have passed, or that follow another of their kind too closely.
void PushMessageManager::_sortNotify()
{
    const int spacing = CGlobalConfig::singleton()->getNewsspacetime();
    const int64_t now = engine::Clock::wallSeconds();
    for (auto& [type, messages] : m_messages)
    {
        // The spacing test below looks only at the last message kept, so it needs them in order of
        // time.
        std::ranges::stable_sort(messages, std::less(), &PushMessage::time);
        std::vector<PushMessage> kept;
        for (PushMessage& message : messages)
        {
            // Dropped messages do not count for the spacing. With a spacing of 600 and messages
            // due in 100, 500 and 800 seconds, the second goes and the third stays, being 700
            // after the first. Each kind is thinned by itself.
            if (message.time >= now && (kept.empty() || message.time - kept.back().time >= spacing))
                kept.push_back(std::move(message));
        }
        messages = std::move(kept);
    }
}

void PushMessageManager::_saveFile()
{
    // The write below appends, so the old file has to go first or its lines would stay in front of
    // the new.
    deleteLocalFile(ms_pushFilePath);
    _sortNotify();
    // The lines are gathered and written in one opening of the file, not one each.
    std::string lines;
    // The first line is no message: it carries the off-space time in the number's place, with a
    // single space for text and kind.
    appendLine(lines, CGlobalConfig::singleton()->getOffspacetime(), " ", " ");
    for (const auto& [type, messages] : m_messages)
    {
        for (const PushMessage& message : messages)
            appendLine(lines, message.time, message.text, std::to_string(static_cast<int>(type)));
    }
    appendLocalFile(ms_pushFilePath, lines);
}
