// The stand-in for the game's servers, as its host sees it. It runs inside the game's process, listens on loopback
// only, and does all its work on the main thread, inside poll() or settle(). See docs/standin.md.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin
{
class Server;

enum class Scenario
{
    New,
    Veteran,
};

// "new" or "veteran".
std::optional<Scenario> scenarioNamed(const std::string& name);

// 0 asks for a free port.
struct Ports
{
    uint16_t web = 0;
    uint16_t login = 0;
    uint16_t game = 0;
};

// Where the account is kept, if anywhere, and whether to forget what was kept.
struct Keeping
{
    std::string dataFolder; // Empty for an account in memory only.
    bool startOver = false;
};

class StandIn
{
public:
    using Words = std::vector<std::string>;

    // Call it once the content roots are set, and before the client reads any table. It writes copies of url.xml and
    // service.xml that name its ports under `settingsFolder`/resource/xml; make that folder the first content root.
    // Null, with the reason logged, when it cannot start.
    static std::unique_ptr<StandIn> start(Scenario scenario, const std::string& settingsFolder, Ports ports = {},
                                          const Keeping& keeping = {});
    // The file in the data folder that keeps the scenario's account.
    static std::string savePath(const std::string& dataFolder, Scenario scenario);
    ~StandIn();

    Ports ports() const;

    // Call one of these between frames, from the game's launch on. poll() answers what has arrived. settle() goes on
    // until no socket bytes and no HTTP transfers are in flight, so that the virtual clock may move.
    void poll();
    void settle();
    // Loads the scenario and the kept account now, where the first poll() would. A host calls it before its first
    // frame, as a server of its own has its accounts loaded before a client comes.
    void loadAccount();

    // Carries out an order such as {"drop", "at", "503"}. Returns what is wrong with it, or an empty text.
    std::string order(const Words& words);

    // Counts the received requests that match a message id or an HTTP path, and all conditions that follow it:
    // {"1120", "i32@8=3"} or {"/stats", "step=1008"}.
    int countReceived(const Words& pattern) const;
    // The ids and paths of all received requests, oldest first.
    Words received() const;
    void forgetReceived();

    // Each line that the log got about a kept account set aside since the last call, for the host to show the player.
    std::vector<std::string> takeNotices();
    // The body of the stand-in's web page at that address, as a phone's web view would load it; none for an address
    // that the stand-in does not serve, or a page that it refuses.
    std::optional<std::string> webPage(const std::string& address);
    // Runs just before the process is killed by the order "die".
    void setLastWords(std::function<void()> lastWords);
    // settle() gives up waiting as soon as this holds, as when the process has been asked to end.
    void setInterruption(std::function<bool()> isInterrupted);

    Server& server() { return *m_server; }

private:
    explicit StandIn(std::unique_ptr<Server> server);

    std::unique_ptr<Server> m_server;
};
} // namespace standin
