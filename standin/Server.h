// The stand-in as its features see it: they register handlers here, and reach the client and the account through it.
#pragma once

#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "standin/Feature.h"
#include "standin/base/ClientSettings.h"
#include "standin/base/Journal.h"
#include "standin/base/TcpPort.h"
#include "standin/base/WebServer.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace standin
{
class SavedAccount;
using Words = StandIn::Words;

// The first comes with the game server's acceptance of a ticket, before any other request of that login; the next
// three follow the client's ConfirmLogin, in this order; the last two follow its LoadFinished. The bag's items come
// before the other features: the client orders the heroes whose shards are being collected by their shards when the
// heroes arrive, and not when the shards do.
enum class LoginPhase
{
    Admitted,
    Tutorials,
    City,
    Role,
    Items,
    Features,
};

class Server
{
public:
    using RequestHandler = std::function<void(const MessageReader& request)>;
    using RefusalHandler = std::function<void(const MessageReader& request, int code)>;
    using WebHandler = std::function<WebReply(const WebRequest& request)>;
    // Gets the words after the order's name; false when they do not fit.
    using OrderHandler = std::function<bool(const Words& arguments)>;

    explicit Server(Scenario scenario);
    ~Server();

    // Opens the ports and installs the features. False, with the reason logged, when that fails.
    bool start(const std::string& settingsFolder, Ports ports);
    // From now on the account is loaded from this file, or saved there first, and every change is saved to it. A
    // file that cannot be read, or that does not fit the features, is put aside and the scenario starts afresh.
    void keepAccountIn(const std::string& path, bool startOver);
    void poll();
    void settle();
    // Returns what is wrong with the order, or an empty text.
    std::string order(const Words& words);

    // The request is deciphered, and comes from a client that has logged in. Ids without a handler are ignored.
    void onRequest(MsgId id, RequestHandler handler) { m_requestHandlers[id] = std::move(handler); }
    // How to answer when a script has ordered "refuse"; by default, with an ErrorTip.
    void onRefusal(MsgId id, RefusalHandler handler) { m_refusalHandlers[id] = std::move(handler); }
    void atLogin(LoginPhase phase, std::function<void()> push) { m_loginPushes.emplace(phase, std::move(push)); }
    void onWeb(const std::string& path, WebHandler handler) { m_webHandlers[path] = std::move(handler); }
    void onOrder(const std::string& name, const std::string& usage, OrderHandler handler);
    // The order "NAME", or "NAME off", sets or clears the flag.
    void onSwitchOrder(const std::string& name, bool& flag);

    // Points an attribute of the client's url.xml at this web server. Call it in install().
    void publishUrl(const char* attribute, const std::string& pathAndQuery);
    std::string webAddress() const;
    // A web request that reaches the stand-in without HTTP, as a web view of the desktop loads a page.
    WebReply answerPage(const WebRequest& request) { return answer(request); }
    ClientSettings& settings() { return m_settings; }

    // Sends a frame from the game server; nothing happens while no client is there.
    void push(const MessageWriter& message);
    // The same from the login server.
    void answerLogin(const MessageWriter& message) { send(m_loginPort, message); }
    // Shows the player a text of the client's own table as a tip (message 1160), its "{1}", "{2}"... filled with the
    // parameters in turn (which the frame separates by commas, so none may hold one), as a server tells of what a
    // request did.
    void tell(const std::string& textKey, const std::vector<std::string>& parameters = {});
    // Of `count` records of `size` bytes from the offset `first` on, as many as one frame of the message holds, for a
    // message whose client takes each frame for the whole list: one cut to them is named once.
    size_t fitting(MsgId id, size_t first, size_t size, size_t count);
    // Gives the frames that the function pushes, and sends none of them.
    std::vector<MessageWriter> capture(const std::function<void()>& pushAll);
    void runLoginPhase(LoginPhase phase);

    Account& account() { return m_account; }
    int balance(Balance kind) { return m_account.balances[kind]; }
    // These three tell the client the new value. spend() takes nothing, and returns false, when there is too little.
    void setBalance(Balance kind, int value);
    void earn(Balance kind, int amount) { setBalance(kind, balance(kind) + amount); }
    bool spend(Balance kind, int amount);

    // Another feature, whose class then needs a header.
    template <class Wanted>
    Wanted* feature() const
    {
        for (const auto& feature : m_features)
        {
            if (auto* wanted = dynamic_cast<Wanted*>(feature.get()))
                return wanted;
        }
        return nullptr;
    }

    bool isHoldingBack() const { return m_loginPort.isHoldingBack() || m_gamePort.isHoldingBack(); }
    TcpPort& loginPort() { return m_loginPort; }
    TcpPort& gamePort() { return m_gamePort; }
    Journal& journal() { return m_journal; }
    // What was logged of a kept account that had to be set aside, since the last call.
    std::vector<std::string> takeNotices();
    Ports ports() const { return {m_web.port(), m_loginPort.number(), m_gamePort.number()}; }

    // The faults that scripts can order.
    struct Faults
    {
        std::map<MsgId, int> dropsLeft;
        std::map<MsgId, int> dropsAfterSending;
        std::map<MsgId, int> refusalCodes;
        std::set<std::string> pathsDown; // The empty path stands for all.
        // The process is killed, as by kill -9, once such a request has been answered and what it changed saved.
        std::optional<MsgId> deathAfter;
    };
    Faults& faults() { return m_faults; }
    // What to do just before an ordered death.
    void setLastWords(std::function<void()> lastWords) { m_lastWords = std::move(lastWords); }
    // Ends settle()'s waits.
    void setInterruption(std::function<bool()> isInterrupted) { m_isInterrupted = std::move(isInterrupted); }
    // The features' scenario, then the kept account over it; once, before the first request or order.
    void loadScenarioOnce();

private:
    struct Order
    {
        std::string usage;
        OrderHandler handler;
    };

    void keepRequestsLocal();
    void installFeatures();
    // Why the saved account does not fit, or nothing when it was read whole.
    std::optional<std::string> restoreSaved();
    struct PartText
    {
        std::string bytes;
        size_t values = 0; // As a reading counts them.
    };
    // Each part of the state, as JSON text: the account's fields, then each feature's, by name. Only with a file.
    std::map<std::string, PartText> stateNow();
    // Saves what changed since the last save, in one transaction.
    void keepChanges();
    void updateFeatures();
    void pollSockets();
    void settleSockets();
    void pace(const std::optional<net::SocketTraffic>& client);
    void answerWebRequests();
    void receive(TcpPort& port, std::string frame);
    void send(TcpPort& port, const MessageWriter& message);
    bool accepts(const TcpPort& port, MsgId id) const;
    void refuse(const MessageReader& request, int code);
    WebReply answer(const WebRequest& request);

    Scenario m_scenario;
    bool m_isScenarioLoaded = false;
    Account m_account;
    Faults m_faults;
    Journal m_journal;
    std::unique_ptr<SavedAccount> m_saved;
    std::set<std::string> m_refusedParts; // Named once each for holding more values than a reading takes.
    bool m_hasGivenUpWaiting = false;
    std::set<MsgId> m_oversized; // The messages named for being more than a frame holds, or cut to it.
    std::time_t m_lastUpdateKept = 0;
    ClientSettings m_settings;

    std::vector<std::unique_ptr<Feature>> m_features;
    std::map<MsgId, RequestHandler> m_requestHandlers;
    std::map<MsgId, RefusalHandler> m_refusalHandlers;
    std::multimap<LoginPhase, std::function<void()>> m_loginPushes;
    std::map<std::string, WebHandler> m_webHandlers;
    std::map<std::string, Order> m_orders;
    std::vector<MessageWriter>* m_captured = nullptr;
    std::function<void()> m_lastWords;
    std::function<bool()> m_isInterrupted = [] { return false; };

    TcpPort m_loginPort{"login"};
    TcpPort m_gamePort{"game"};
    WebServer m_web;
};
} // namespace standin
