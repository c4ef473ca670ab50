// Knows the client's own version and those that the server list names. It can also download a package of newer tables
// and unpack it into "tmp/" in the writable folder, where the table loader looks first.
#pragma once

#include "core/ChaSingleton.h"

#include <deque>
#include <string>

namespace engine
{
struct HttpResponse;
}

class VersionManager : public ChaSingleton<VersionManager>
{
public:
    enum class State
    {
        Unknown = 0,
        PackageOffered = 2,
        Accepted = 3,
        Refused = 4,
        Downloading = 5,
        Failed = 6,
        Unpacking = 7,
        Installed = 8
    };

    // A null text is ignored.
    void SetVersion(const char* text) { m_version = text ? text : m_version; }
    const char* GetVersion() const { return m_version.c_str(); }
    // As the servers take it.
    int GetVersionNumber() const;

    // From the server list.
    void setNewestVersion(const std::string& text) { m_newestVersion = text; }
    const std::string& getNewestVersion() const { return m_newestVersion; }
    void setRequiredVersion(const std::string& text) { m_requiredVersion = text; }
    bool isOlderThanRequired() const;
    void setUpdateUrl(const std::string& url) { m_updateUrl = url; }
    const std::string& getUpdateUrl() const { return m_updateUrl; }

    State getState() const { return m_state; }
    // The game server's answer to the version check.
    void RespVersionValid(const char* frame);
    // Only while a package is offered.
    void RequestDownload();
    // Unpacks one file. True when there is nothing more to do.
    bool UpdateFile();

private:
    void _downloadUpdateZipComplete(const engine::HttpResponse& response);
    void _listPackageFiles();
    bool _unpack(const std::string& name) const;
    std::string _packagePath() const;

    std::string m_version;
    std::string m_newestVersion;
    std::string m_requiredVersion;
    std::string m_updateUrl;

    State m_state = State::Unknown;
    std::string m_packageUrl;
    std::string m_packageName;
    std::deque<std::string> m_filesToUnpack;
};
