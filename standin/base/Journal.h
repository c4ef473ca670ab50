// The messages and web requests that the stand-in has received, for scripts and tests to check: the newest 100,000,
// far more than any script sends, so that a game left running for days does not keep every heartbeat.
#pragma once

#include "standin/base/WebServer.h"

#include <deque>
#include <vector>

namespace standin
{
class Journal
{
public:
    // A deciphered frame.
    void add(const std::string& frame);
    void add(const WebRequest& request);
    void clear() { m_entries.clear(); }

    // The pattern is a message id with fields (see ScriptWords.h), or a path with "parameter=value" words.
    int count(const std::vector<std::string>& pattern) const;
    // The ids and paths, oldest first.
    std::vector<std::string> names() const;

private:
    struct Entry
    {
        bool meets(const std::string& condition) const;

        std::string name;
        std::string frame;
        std::map<std::string, std::string> parameters;
    };

    void add(Entry entry);

    std::deque<Entry> m_entries;
};
} // namespace standin
