#include "standin/base/SavedAccount.h"

#include "Engine/base/Log.h"
#include "standin/base/Pieces.h"

#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <tuple>
#include <unordered_set>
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
// players have asked to join, holds some 6 MB. The parts' sizes are asked before any is read, and a write that would
// pass it is refused.
constexpr sqlite3_int64 kMaxAccountBytes = sqlite3_int64{64} << 20;
// What a list of pieces may hold: that of a part of 64 MB holds some 200 KB.
constexpr sqlite3_int64 kMaxLayoutBytes = sqlite3_int64{1} << 20;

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

bool SavedAccount::write(Parts changed)
{
    // What the file would hold, measured as the reading measures it, so that nothing is written that is not read back.
    sqlite3_int64 total = 0;
    const std::string* largest = nullptr;
    size_t largestSize = 0;
    const auto count = [&](const std::string& name, const std::string& state) {
        total += static_cast<sqlite3_int64>(state.size());
        if (!largest || state.size() > largestSize)
            std::tie(largest, largestSize) = std::pair(&name, state.size());
    };
    for (const auto& [name, state] : changed)
        count(name, state);
    for (const auto& [name, state] : m_parts)
    {
        if (!changed.contains(name))
            count(name, state);
    }
    if (total > kMaxAccountBytes)
    {
        if (!std::exchange(m_hasRefused, true))
            engine::logError("The stand-in leaves the account in %s as it was: its parts would hold %lld bytes, more "
                             "than the %lld MB that it reads back (the largest, \"%s\", %zu)",
                             m_path.c_str(), static_cast<long long>(total),
                             static_cast<long long>(kMaxAccountBytes >> 20), largest->c_str(), largestSize);
        return false;
    }

    std::map<std::string, Layout> layouts;
    bool isDone = execute("BEGIN");
    for (auto part = changed.begin(); isDone && part != changed.end(); ++part)
        isDone = writePart(part->first, part->second, layouts[part->first]);
    isDone = isDone && execute("COMMIT");
    if (!isDone)
    {
        sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!std::exchange(m_hasFailed, true))
            engine::logError("The stand-in cannot keep the account in %s: %s", m_path.c_str(), m_error.c_str());
        return false;
    }
    m_error.clear();
    for (auto& [name, state] : changed)
    {
        if (Layout& layout = layouts[name]; layout.empty())
            m_layouts.erase(name);
        else
            m_layouts[name] = std::move(layout);
        m_parts[name] = std::move(state);
    }
    return true;
}

// A part that fits one piece is a row of `part`; a larger one keeps the pieces that its change left alone.
bool SavedAccount::writePart(const std::string& name, const std::string& text, Layout& layout)
{
    const auto earlier = m_layouts.find(name);
    if (text.size() <= pieces::kMost)
        return run("INSERT OR REPLACE INTO part (name, state) VALUES (?1, ?2)", {name, text}) &&
               (earlier == m_layouts.end() || forgetPieces(name));

    std::vector<size_t> earlierSizes;
    std::string_view earlierText;
    if (earlier != m_layouts.end())
    {
        for (const Piece& piece : earlier->second)
            earlierSizes.push_back(piece.size);
        earlierText = m_parts.at(name);
    }
    // By id: a text that repeats itself may keep one earlier piece at two places, and the next change at one of them.
    std::unordered_set<long long> kept;
    std::string ids;
    size_t at = 0;
    for (const pieces::Planned& planned : pieces::plan(text, earlierText, earlierSizes))
    {
        long long id = 0;
        if (planned.kept >= 0)
        {
            id = earlier->second[planned.kept].id;
            kept.insert(id);
        }
        else if (run("INSERT INTO piece (name, state) VALUES (?1, ?2)",
                     {name, std::string_view(text).substr(at, planned.size)}))
            id = sqlite3_last_insert_rowid(m_database);
        else
            return false;
        layout.push_back({id, planned.size});
        at += planned.size;
        ids += (ids.empty() ? "" : " ") + std::to_string(id);
    }
    if (earlier != m_layouts.end())
    {
        for (const Piece& piece : earlier->second)
        {
            if (kept.insert(piece.id).second && !run("DELETE FROM piece WHERE id = ?1", {}, {piece.id}))
                return false;
        }
    }
    return run("INSERT OR REPLACE INTO layout (name, pieces) VALUES (?1, ?2)", {name, ids}) &&
           (earlier != m_layouts.end() || run("DELETE FROM part WHERE name = ?1", {name}));
}

bool SavedAccount::forgetPieces(const std::string& name)
{
    return run("DELETE FROM piece WHERE name = ?1", {name}) && run("DELETE FROM layout WHERE name = ?1", {name});
}

// The texts are bound first, as ?1, ?2, ..., then the numbers.
bool SavedAccount::run(const char* sql, const std::vector<std::string_view>& texts,
                       const std::vector<long long>& numbers)
{
    sqlite3_stmt* statement = nullptr;
    bool isDone = sqlite3_prepare_v2(m_database, sql, -1, &statement, nullptr) == SQLITE_OK;
    int index = 0;
    for (const std::string_view text : texts)
        isDone = isDone && sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()),
                                             SQLITE_STATIC) == SQLITE_OK;
    for (const long long number : numbers)
        isDone = isDone && sqlite3_bind_int64(statement, ++index, number) == SQLITE_OK;
    isDone = isDone && sqlite3_step(statement) == SQLITE_DONE;
    if (!isDone)
        m_error = sqlite3_errmsg(m_database);
    sqlite3_finalize(statement);
    return isDone;
}

void SavedAccount::putAside(const std::string& reason)
{
    close();
    m_parts.clear();
    m_layouts.clear();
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
    // commit needs no flush to disk to survive the death of the process. Freed pages are not written over with zeros
    // where that would cost writes: a mail box that shrinks from 10 MB would write its 10 MB again.
    if (!execute("PRAGMA journal_mode = WAL") || !execute("PRAGMA synchronous = NORMAL") ||
        !execute("PRAGMA secure_delete = FAST") ||
        !execute("CREATE TABLE IF NOT EXISTS part (name TEXT PRIMARY KEY, state TEXT NOT NULL)") ||
        !execute(
            "CREATE TABLE IF NOT EXISTS piece (id INTEGER PRIMARY KEY, name TEXT NOT NULL, state TEXT NOT NULL)") ||
        !execute("CREATE TABLE IF NOT EXISTS layout (name TEXT PRIMARY KEY, pieces TEXT NOT NULL)"))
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
    if (step == SQLITE_DONE && readLayouts())
        return Outcome::Open;
    if (step != SQLITE_DONE)
        m_error = sqlite3_errmsg(m_database);
    const int code = step != SQLITE_DONE ? sqlite3_extended_errcode(m_database) : SQLITE_CORRUPT;
    m_parts.clear();
    m_layouts.clear();
    close();
    return meansUnreadable(code) ? Outcome::Unreadable : Outcome::Unavailable;
}

// Each part in pieces, put together. False, with the reason in m_error, for a list that names a piece not there.
bool SavedAccount::readLayouts()
{
    sqlite3_stmt* list = nullptr;
    sqlite3_stmt* piece = nullptr;
    int step = sqlite3_prepare_v2(m_database, "SELECT name, pieces FROM layout", -1, &list, nullptr);
    bool isWhole =
        step == SQLITE_OK && sqlite3_prepare_v2(m_database, "SELECT state FROM piece WHERE id = ?1 AND name = ?2", -1,
                                                &piece, nullptr) == SQLITE_OK;
    while (isWhole && (step = sqlite3_step(list)) == SQLITE_ROW)
    {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
        const std::string_view ids(reinterpret_cast<const char*>(sqlite3_column_text(list, 1)),
                                   static_cast<size_t>(sqlite3_column_bytes(list, 1)));
        std::string text;
        Layout layout;
        for (const char* at = ids.data(); isWhole && at < ids.data() + ids.size();)
        {
            Piece read;
            const auto [end, error] = std::from_chars(at, ids.data() + ids.size(), read.id);
            sqlite3_bind_int64(piece, 1, read.id);
            sqlite3_bind_text(piece, 2, name, -1, SQLITE_TRANSIENT);
            isWhole = error == std::errc() && sqlite3_step(piece) == SQLITE_ROW;
            if (isWhole)
            {
                read.size = static_cast<size_t>(sqlite3_column_bytes(piece, 0));
                text.append(reinterpret_cast<const char*>(sqlite3_column_text(piece, 0)), read.size);
                layout.push_back(read);
            }
            sqlite3_reset(piece);
            at = end + (end < ids.data() + ids.size() && *end == ' ');
        }
        if (!isWhole)
            m_error = "its part \"" + std::string(name ? name : "") + "\" lacks a piece";
        else if (name)
        {
            m_parts[name] = std::move(text);
            m_layouts[name] = std::move(layout);
        }
    }
    if (isWhole && step != SQLITE_DONE)
    {
        m_error = sqlite3_errmsg(m_database);
        isWhole = false;
    }
    sqlite3_finalize(list);
    sqlite3_finalize(piece);
    return isWhole;
}

// The sizes come from the records' headers, without their texts being read.
bool SavedAccount::isWithinBounds()
{
    sqlite3_int64 total = 0;
    return areWithinBounds("part", "state", total, kMaxAccountBytes) &&
           areWithinBounds("piece", "state", total, kMaxAccountBytes) &&
           areWithinBounds("layout", "pieces", total, kMaxLayoutBytes, /*eachAlone*/ true);
}

// Adds the sizes of a column's texts to the total, until it passes the most; or holds each to the most alone.
bool SavedAccount::areWithinBounds(const char* table, const char* column, sqlite3_int64& total, sqlite3_int64 most,
                                   bool eachAlone)
{
    sqlite3_stmt* statement = nullptr;
    const std::string query = std::string("SELECT rowid, name FROM ") + table;
    int step = sqlite3_prepare_v2(m_database, query.c_str(), -1, &statement, nullptr);
    bool isWithin = true;
    while ((step == SQLITE_OK || step == SQLITE_ROW) && isWithin)
    {
        step = sqlite3_step(statement);
        sqlite3_blob* state = nullptr;
        if (step != SQLITE_ROW || sqlite3_blob_open(m_database, "main", table, column,
                                                    sqlite3_column_int64(statement, 0), 0, &state) != SQLITE_OK)
        {
            sqlite3_blob_close(state);
            continue;
        }
        const int bytes = sqlite3_blob_bytes(state);
        sqlite3_blob_close(state);
        total = eachAlone ? bytes : total + bytes;
        isWithin = total <= most;
        if (!isWithin)
        {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            m_error =
                "its part \"" + std::string(name ? name : "") + "\" holds " + std::to_string(bytes) +
                (eachAlone ? " bytes in its list of pieces, which passes " : " bytes, which takes the account past ") +
                std::to_string(most >> 20) + " MB, far more than any account holds";
        }
    }
    sqlite3_finalize(statement);
    return isWithin;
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
