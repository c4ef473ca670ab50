#include "standin/base/SavedAccount.h"

#include "Engine/base/Log.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

namespace standin
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* kUnreadableSuffix = ".unreadable";
// SQLite's own files beside the database, which belong to it alone.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};
// What all the parts together may hold, far above any account: the largest that play makes, a guild that 100,000
// players have asked to join, holds some 6 MB. The parts' sizes are asked before any is read.
constexpr sqlite3_int64 kMaxAccountBytes = sqlite3_int64{64} << 20;

// What a statement's error says of the file.
bool meansUnreadable(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_MISMATCH || primary == SQLITE_FORMAT;
}
} // namespace

std::unique_ptr<SavedAccount> SavedAccount::open(const std::string& path)
{
    std::unique_ptr<SavedAccount> saved(new SavedAccount(path));
    Outcome outcome = saved->openFile();
    if (outcome == Outcome::Unreadable)
    {
        saved->putAside(saved->m_error);
        outcome = saved->m_database ? Outcome::Open : Outcome::Unavailable;
    }
    if (outcome == Outcome::Open)
        return saved;
    engine::logError("The stand-in cannot keep the account in %s (%s): this run's progress will not be kept",
                     path.c_str(), saved->m_error.c_str());
    return nullptr;
}

bool SavedAccount::remove(const std::string& path)
{
    std::error_code error;
    for (const char* suffix : kCompanionSuffixes)
        fs::remove(path + suffix, error);
    if (fs::remove(path, error) || !error)
        return true;
    engine::logError("The stand-in cannot remove %s to start afresh: %s", path.c_str(), error.message().c_str());
    return false;
}

SavedAccount::~SavedAccount()
{
    close();
}

bool SavedAccount::write(const Parts& changed)
{
    sqlite3_stmt* statement = nullptr;
    bool isDone =
        execute("BEGIN") && sqlite3_prepare_v2(m_database, "INSERT OR REPLACE INTO part (name, state) VALUES (?1, ?2)",
                                               -1, &statement, nullptr) == SQLITE_OK;
    for (auto part = changed.begin(); isDone && part != changed.end(); ++part)
    {
        sqlite3_bind_text(statement, 1, part->first.data(), static_cast<int>(part->first.size()), SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, part->second.data(), static_cast<int>(part->second.size()), SQLITE_STATIC);
        isDone = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
    }
    if (isDone)
        m_error.clear();
    else
        m_error = sqlite3_errmsg(m_database);
    sqlite3_finalize(statement);
    isDone = isDone && execute("COMMIT");
    if (!isDone)
    {
        sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!std::exchange(m_hasFailed, true))
            engine::logError("The stand-in cannot keep the account in %s: %s", m_path.c_str(), m_error.c_str());
        return false;
    }
    for (const auto& [name, state] : changed)
        m_parts[name] = state;
    return true;
}

void SavedAccount::putAside(const std::string& reason)
{
    close();
    m_parts.clear();
    const std::string aside = freeAsideName();
    std::error_code ignored;
    fs::rename(m_path, aside, ignored);
    for (const char* suffix : kCompanionSuffixes)
        fs::rename(m_path + suffix, aside + suffix, ignored);
    m_notices.push_back("The saved account in " + m_path + " cannot be read (" + reason + "). It is kept as " + aside +
                        ", and the account starts afresh.");
    engine::logError("%s", m_notices.back().c_str());
    if (openFile() != Outcome::Open)
        close();
}

// The first of "X.unreadable", "X.unreadable.2", "X.unreadable.3", ... that is free, so that a file set aside earlier
// is never overwritten by a later one.
std::string SavedAccount::freeAsideName() const
{
    const std::string first = m_path + kUnreadableSuffix;
    std::error_code ignored;
    std::string name = first;
    for (int number = 2; fs::exists(name, ignored) || fs::exists(name + kCompanionSuffixes[0], ignored); ++number)
        name = first + "." + std::to_string(number);
    return name;
}

SavedAccount::Outcome SavedAccount::openFile()
{
    std::error_code ignored;
    fs::create_directories(fs::path(m_path).parent_path(), ignored);
    if (sqlite3_open_v2(m_path.c_str(), &m_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    {
        m_error = m_database ? sqlite3_errmsg(m_database) : "out of memory";
        close();
        return Outcome::Unavailable;
    }
    // The log's files stay open from here on, so that writes go on even if the folder is later made read-only. A
    // commit needs no flush to disk to survive the death of the process.
    if (!execute("PRAGMA journal_mode = WAL") || !execute("PRAGMA synchronous = NORMAL") ||
        !execute("CREATE TABLE IF NOT EXISTS part (name TEXT PRIMARY KEY, state TEXT NOT NULL)"))
    {
        const int code = sqlite3_extended_errcode(m_database);
        close();
        return meansUnreadable(code) ? Outcome::Unreadable : Outcome::Unavailable;
    }

    if (!isWithinBounds())
    {
        close();
        return Outcome::Unreadable;
    }
    sqlite3_stmt* statement = nullptr;
    int step = sqlite3_prepare_v2(m_database, "SELECT name, state FROM part", -1, &statement, nullptr);
    while (step == SQLITE_OK || step == SQLITE_ROW)
    {
        step = sqlite3_step(statement);
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const auto* state = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        if (step == SQLITE_ROW && name && state)
            m_parts[name] = state;
    }
    sqlite3_finalize(statement);
    if (step == SQLITE_DONE)
        return Outcome::Open;
    m_error = sqlite3_errmsg(m_database);
    const int code = sqlite3_extended_errcode(m_database);
    m_parts.clear();
    close();
    return meansUnreadable(code) ? Outcome::Unreadable : Outcome::Unavailable;
}

// A part's size comes from its record's header, without its text being read.
bool SavedAccount::isWithinBounds()
{
    sqlite3_stmt* statement = nullptr;
    int step = sqlite3_prepare_v2(m_database, "SELECT rowid, name FROM part", -1, &statement, nullptr);
    sqlite3_int64 total = 0;
    while ((step == SQLITE_OK || step == SQLITE_ROW) && total <= kMaxAccountBytes)
    {
        step = sqlite3_step(statement);
        sqlite3_blob* state = nullptr;
        if (step != SQLITE_ROW || sqlite3_blob_open(m_database, "main", "part", "state",
                                                    sqlite3_column_int64(statement, 0), 0, &state) != SQLITE_OK)
        {
            sqlite3_blob_close(state);
            continue;
        }
        const int bytes = sqlite3_blob_bytes(state);
        sqlite3_blob_close(state);
        total += bytes;
        if (total > kMaxAccountBytes)
        {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            m_error = "its part \"" + std::string(name ? name : "") + "\" holds " + std::to_string(bytes) +
                      " bytes, which takes the account past " + std::to_string(kMaxAccountBytes >> 20) +
                      " MB, far more than any account holds";
        }
    }
    sqlite3_finalize(statement);
    return total <= kMaxAccountBytes;
}

void SavedAccount::close()
{
    sqlite3_close(m_database);
    m_database = nullptr;
}

bool SavedAccount::execute(const char* statement)
{
    if (sqlite3_exec(m_database, statement, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    m_error = sqlite3_errmsg(m_database);
    return false;
}
} // namespace standin
