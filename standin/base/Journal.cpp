/*
 * Turns each received frame or web request into one named entry, and answers questions about the
 * entries by pattern. Both public ways in end at the private add, which logs, stores and trims;
 * count compares a pattern's first word with the name and leaves the rest to Entry::meets.
 */
#include "standin/base/Journal.h"

#include "Engine/base/Log.h"
#include "net/MessageReader.h"
#include "standin/base/ScriptWords.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr size_t kEntriesKept = 100'000;
} // namespace

void Journal::add(const std::string& frame)
{
    add(Entry{std::to_string(static_cast<int>(MessageReader(frame).id())), frame, {}});
}

void Journal::add(const WebRequest& request)
{
    add(Entry{request.path, {}, request.parameters});
}

void Journal::add(Entry entry)
{
    engine::log("stand-in received %s", entry.name.c_str());
    m_entries.push_back(std::move(entry));
    // Each call adds one entry, so dropping one from the front is enough to hold the limit.
    if (m_entries.size() > kEntriesKept)
        m_entries.pop_front();
}

int Journal::count(const std::vector<std::string>& pattern) const
{
    const auto matches = [&](const Entry& entry) {
        return entry.name == pattern.front() &&
               std::all_of(pattern.begin() + 1, pattern.end(), [&](const auto& word) { return entry.meets(word); });
    };
    // The empty pattern is ruled out first because the lambda's front() and begin() + 1 need a
    // word.
    return pattern.empty() ? 0 : static_cast<int>(std::ranges::count_if(m_entries, matches));
}

std::vector<std::string> Journal::names() const
{
    std::vector<std::string> names;
    for (const Entry& entry : m_entries)
        names.push_back(entry.name);
    return names;
}

bool Journal::Entry::meets(const std::string& condition) const
{
    // A word that parses as a field is decided by the frame alone and never tried as a parameter.
    if (const std::optional<Field> field = parseField(condition))
        return MessageReader(frame).bytes(field->offset, field->bytes.size()) == field->bytes;
    // The whole text must be equal: "id=1" does not meet a parameter id of 10.
    return std::ranges::any_of(parameters,
                               [&](const auto& pair) { return pair.first + "=" + pair.second == condition; });
}
} // namespace standin
