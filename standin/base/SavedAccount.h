// The file in which the stand-in keeps one scenario's account from run to run: an SQLite database of the parts of the
// state (the account's own fields, and each feature's), each a JSON text. A small part is one row of `part`; a larger
// one is cut into rows of `piece` (see Pieces.h), which its row of `layout` lists in order, so that a change to a mail
// box of 17 MB writes the few pieces that it touched. Every write is one transaction, so a process that is killed
// loses at most the write in flight. Files made before parts were cut hold only rows of `part`, and read as they are.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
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
    // Replaces these parts in one transaction. False when it cannot, or when the parts would hold more than a file
    // may hold to be read back, of which nothing is written; the reason is logged the first time.
    bool write(Parts changed);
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
    bool areWithinBounds(const char* table, const char* column, long long& total, long long most,
                         bool eachAlone = false);
    std::string freeAsideName() const;
    void close();
    bool execute(const char* statement);

    struct Piece
    {
        long long id = 0;
        size_t size = 0;
    };
    using Layout = std::vector<Piece>;

    bool readLayouts();
    bool writePart(const std::string& name, const std::string& text, Layout& layout);
    bool forgetPieces(const std::string& name);
    bool run(const char* sql, const std::vector<std::string_view>& texts, const std::vector<long long>& numbers = {});

    std::string m_path;
    std::string m_error;
    sqlite3* m_database = nullptr;
    Parts m_parts;
    // Of the parts that are kept in pieces; the others are rows of `part`.
    std::map<std::string, Layout> m_layouts;
    std::vector<std::string> m_notices;
    bool m_hasFailed = false;
    bool m_hasRefused = false;
};
} // namespace standin
