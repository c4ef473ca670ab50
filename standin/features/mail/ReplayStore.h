// The replay storage: it keeps the files that the client uploads, and serves them back, damaged if a script says so.
#pragma once

#include "standin/Server.h"

#include <deque>

namespace standin
{
class ReplayStore : public Feature
{
public:
    void install() override;
    void keep(Archive& archive) override;

    // Takes a replay in its plain form, made by the stand-in.
    void store(int64_t battleId, const std::string& records);
    // Of a replay made here whose report is gone.
    void forget(int64_t battleId);
    // At once, or when the upload arrives.
    void whenStored(int64_t battleId, std::function<void()> then);

private:
    enum class Damage
    {
        None,
        Missing,
        Cut,
        Outdated,
        Broken,
    };

    WebReply upload(const WebRequest& request);
    WebReply download(const WebRequest& request) const;
    bool orderDamage(const Words& arguments);

    // Both by file name.
    std::map<std::string, std::string> m_files;
    std::set<std::string> m_madeHere;  // By store().
    std::deque<std::string> m_uploads; // The names of the client's, oldest first.
    std::map<std::string, std::function<void()>> m_awaited;
    Damage m_damage = Damage::None;
};
} // namespace standin
