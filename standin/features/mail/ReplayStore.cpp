/*
 * Keeps packed replays in memory by file name and serves them over two web paths. Files come in
 * two ways: store() packs records made here, and upload() takes the client's files, which a queue
 * limits in number. Both share one map, so the set of names made here decides what is archived,
 * what forget() may drop and what the queue must leave alone. Damage ordered by a script is
 * applied to the reply as it is served, so the stored files stay whole.
 */
#include "standin/features/mail/ReplayStore.h"

#include "net/ReplayFile.h"
#include "standin/base/Archive.h"

#include <optional>
#include <sstream>

namespace standin
{
namespace
{
constexpr size_t kVersionOffset = 4; // The first field of the first record.
// The client's uploads that are kept, the oldest forgotten first: as many as the mail box keeps reports.
constexpr size_t kUploadsKept = 1000;

// Every lookup by battle id goes through this name, so a client's upload is found by id only if it
// bears the same one, the id in decimal followed by the suffix.
std::string fileNameOf(int64_t battleId)
{
    return std::to_string(battleId) + replay_file::kPackedSuffix;
}

// Lets the stream functions pack and unpack work on strings. The result of the conversion is not
// looked at: after a failure the caller gets whatever was written until then.
std::string converted(const std::string& bytes, bool (*convert)(std::istream&, std::ostream&))
{
    std::istringstream in(bytes);
    std::ostringstream out;
    convert(in, out);
    return out.str();
}

std::string withOtherVersion(const std::string& file)
{
    std::string records = converted(file, replay_file::unpack);
    // Changing one byte is enough to make the version differ, and even 255, which wraps to 0, does
    // so. Records too short to hold the byte are left as they are.
    if (records.size() > kVersionOffset)
        ++records[kVersionOffset];
    return converted(records, replay_file::pack);
}

// Packed whole, but its last record claims more bytes than follow.
std::string withBrokenRecords(const std::string& file)
{
    const std::string brokenRecord("\x01\x00\x09\x00a", 5);
    return converted(converted(file, replay_file::unpack) + brokenRecord, replay_file::pack);
}

// Packed files are bytes, which a JSON text cannot hold as they are.
std::string hexOf(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * bytes.size());
    // The bytes must be unsigned here: a negative char would give a negative index into the
    // digits.
    for (const unsigned char byte : bytes)
        hex.append({kDigits[byte >> 4], kDigits[byte & 0xf]});
    return hex;
}

// Reads what hexOf() writes, so only lower-case digits count: "4a" gives 4 << 4 | 10 = 74. A
// foreign character or an odd length gives nothing at all, while an empty text gives an empty
// file.
std::optional<std::string> bytesOf(const std::string& hex)
{
    const auto digit = [](char c) { return c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= '0' && c <= '9' ? c - '0' : -1; };
    std::string bytes;
    for (size_t at = 0; at + 1 < hex.size(); at += 2)
    {
        const int high = digit(hex[at]);
        const int low = digit(hex[at + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(high << 4 | low));
    }
    return hex.size() % 2 == 0 ? std::optional(bytes) : std::nullopt;
}

const Feature::Registration<ReplayStore> registration("replay store");
} // namespace

void ReplayStore::install()
{
    server().publishUrl("GameVideoPushUrl", "/replay/push");
    server().publishUrl("GameVideoPullUrl", "/replay/pull");
    server().onWeb("/replay/push", std::bind_front(&ReplayStore::upload, this));
    server().onWeb("/replay/pull", std::bind_front(&ReplayStore::download, this));
    server().onOrder("replays", "missing|cut|outdated|broken|intact", std::bind_front(&ReplayStore::orderDamage, this));
}

// Only the replays made here are kept: nothing lists the uploads of the account's own raids.
void ReplayStore::keep(Archive& archive)
{
    // The same call serves writing and reading. On reading, an entry that is not valid hex is
    // skipped, and files already held under other names stay.
    std::map<std::string, std::string> hexFiles;
    for (const std::string& name : m_madeHere)
        hexFiles[name] = hexOf(m_files[name]);
    archive("files", hexFiles);
    if (!archive.isReading())
        return;
    for (const auto& [name, hex] : hexFiles)
    {
        if (const std::optional<std::string> bytes = bytesOf(hex))
        {
            m_files[name] = *bytes;
            m_madeHere.insert(name);
        }
    }
}

void ReplayStore::store(int64_t battleId, const std::string& records)
{
    m_files[fileNameOf(battleId)] = converted(records, replay_file::pack);
    m_madeHere.insert(fileNameOf(battleId));
}

// Only a name made here is erased, so an upload of the client's under that id survives.
void ReplayStore::forget(int64_t battleId)
{
    if (m_madeHere.erase(fileNameOf(battleId)))
        m_files.erase(fileNameOf(battleId));
}

// The callback may run before this returns. One is held for each name, so a later call for the
// same battle replaces the earlier one, and it is upload(), not store(), that sets it off.
void ReplayStore::whenStored(int64_t battleId, std::function<void()> then)
{
    if (m_files.contains(fileNameOf(battleId)))
        then();
    else
        m_awaited[fileNameOf(battleId)] = std::move(then);
}

WebReply ReplayStore::upload(const WebRequest& request)
{
    const auto name = request.fileNames.find("video");
    if (name == request.fileNames.end())
        return {.status = WebReply::kForbidden};
    // A name that is already held is not queued again: a repeated upload replaces the bytes but
    // keeps its old place in the queue.
    if (!m_files.contains(name->second))
        m_uploads.push_back(name->second);
    m_files[name->second] = request.parameter("video");
    if (m_uploads.size() > kUploadsKept)
    {
        // A name can be uploaded first and made here later. Its place in the queue is then given
        // up, but the file stays until forget().
        if (!m_madeHere.contains(m_uploads.front()))
            m_files.erase(m_uploads.front());
        m_uploads.pop_front();
    }
    // By now the file is in the map, so the callback can count on it. The entry is taken out
    // before the call, which makes it run once for each registration.
    if (const auto awaited = m_awaited.extract(name->second))
        awaited.mapped()();
    return {"ok"};
}

WebReply ReplayStore::download(const WebRequest& request) const
{
    const auto found = m_files.find(request.parameter("video"));
    if (found == m_files.end() || m_damage == Damage::Missing)
        return {.status = WebReply::kNotFound};
    const std::string& file = found->second;
    if (m_damage == Damage::Cut)
        return {file.substr(0, file.size() / 2)};
    if (m_damage == Damage::Broken)
        return {withBrokenRecords(file)};
    return {m_damage == Damage::Outdated ? withOtherVersion(file) : file};
}

// The words must match an entry as a whole; otherwise the order is refused and the present damage
// stays. The choice holds for all downloads until the next order, and keep() does not archive it.
bool ReplayStore::orderDamage(const Words& arguments)
{
    static const std::map<Words, Damage> kDamages = {{{"intact"}, Damage::None},
                                                     {{"missing"}, Damage::Missing},
                                                     {{"cut"}, Damage::Cut},
                                                     {{"outdated"}, Damage::Outdated},
                                                     {{"broken"}, Damage::Broken}};
    const auto damage = kDamages.find(arguments);
    if (damage == kDamages.end())
        return false;
    m_damage = damage->second;
    return true;
}
} // namespace standin
