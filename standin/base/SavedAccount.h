// The file in which the stand-in keeps one scenario's account from run to run: an SQLite database of one row per part
// of the state (the account's own fields, and each feature's), each a JSON text. Every write is one transaction, so a
// process that is killed loses at most the write in flight.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace standin
{
class SavedAccount
{
public:
    using Parts = std::map<std::string, std::string>;

    // Opens the file, or makes it and its folder. A file that cannot be read is renamed with ".unreadable" appended,
    // and an empty one takes its place. Null, with the reason logged, when there can be no file at all.
    static std::unique_ptr<SavedAccount> open(const std::string& path);
    // For a fresh start. False, with the reason logged, when the file is there and stays.
    static bool remove(const std::string& path);
    ~SavedAccount();

    // As last written; empty for a new file.
    const Parts& parts() const { return m_parts; }
    // Replaces these parts in one transaction. False when it cannot; the reason is logged the first time.
    bool write(const Parts& changed);
    // For parts that do not fit the code that reads them: the file is renamed as an unreadable one, and an empty one
    // takes its place.
    void putAside(const std::string& reason);
    // What was logged of each file set aside, oldest first, each once: for a host that tells the player too.
    std::vector<std::string> takeNotices() { return std::exchange(m_notices, {}); }

private:
    enum class Outcome
    {
        Open,
        Unreadable, // It is there, but no database of ours.
        Unavailable,
    };

    explicit SavedAccount(std::string path) : m_path(std::move(path)) {}

    // Leaves nothing open unless the file is open and read; the reason is in m_error.
    Outcome openFile();
    // Whether the parts together stay within the bound; otherwise the reason is in m_error.
    bool isWithinBounds();
    std::string freeAsideName() const;
    void close();
    bool execute(const char* statement);

    std::string m_path;
    std::string m_error;
    sqlite3* m_database = nullptr;
    Parts m_parts;
    std::vector<std::string> m_notices;
    bool m_hasFailed = false;
};
} // namespace standin
