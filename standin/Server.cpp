#include "standin/Server.h"

#include "Engine/base/Clock.h"
#include "Engine/base/Log.h"
#include "Engine/io/PendingTransfer.h"
#include "core/Langh.h"
#include "standin/base/Archive.h"
#include "standin/base/Pages.h"
#include "standin/base/SavedAccount.h"
#include "standin/base/SavedLists.h"

#include <json/reader.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace standin
{
void keep(Archive& archive, GuildBuff& buff)
{
    archive("id", buff.id)("count", buff.count);
}

// The identity and the ban are left out: the scenario gives the one, a script's order the other.
void keep(Archive& archive, Account& account)
{
    archive("isBound", account.isBound)("isNew", account.isNew)("name", account.name)("portrait", account.portrait);
    archive("level", account.level)("experience", account.experience)("builders", account.builders);
    archive("homeAreaId", account.homeAreaId)("shieldEnd", account.shieldEnd)("guildBuffs", account.guildBuffs);
    archive("balances", account.balances);
}

// So that a feature and the account are kept alike.
void keep(Archive& archive, Feature& feature)
{
    feature.keep(archive);
}

namespace
{
constexpr std::chrono::microseconds kSettlePause{100};
// Loopback delivers at once. Bytes that take this long are lost, and waiting for them would hang the run.
constexpr int kMaxSocketPauses = 20'000;
// The name of the saved part that holds the account's own fields; features have names with no capitals.
constexpr const char* kAccountPart = "Account";

// What one part's text may build, far above any account: the largest that play makes, a guild that 100,000 players
// have asked to join, holds some 400,000 values. Each takes some 100 bytes once read. A part that would hold more is
// not written: that part stays as it was last kept, which reads back, and the others are kept as they change.
constexpr size_t kMaxValuesInPart = 2'000'000;

// An upper bound of the values that the text holds, counted before any is built: each but the first in a list or an
// object follows a comma.
size_t countValues(std::string_view text)
{
    size_t count = 1;
    bool isInText = false;
    for (size_t at = 0; at < text.size(); ++at)
    {
        const char character = text[at];
        if (isInText)
        {
            at += character == '\\';
            isInText = character != '"';
        }
        else
        {
            isInText = character == '"';
            count += character == ',' || character == '[' || character == '{';
        }
    }
    return count;
}

template <class Part>
bool restore(Part& part, const std::string& text, std::string& reason)
{
    if (const size_t values = countValues(text); values > kMaxValuesInPart)
    {
        reason = "it holds some " + std::to_string(values) + " values, far more than any account has";
        return false;
    }
    Json::Value state;
    Json::CharReaderBuilder builder;
    std::string ignored;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try
    {
        if (!reader->parse(text.data(), text.data() + text.size(), &state, &ignored))
            return false;
    }
    catch (const Json::Exception&)
    {
        // The reader's answer to nesting deeper than it goes, which no saved part has.
        reason = "it is nested too deeply to be read";
        return false;
    }
    bool isIntact = state.isObject();
    Archive archive = Archive::reading(state, isIntact, &reason);
    if (isIntact)
        keep(archive, part);
    return isIntact;
}
} // namespace

Server::Server(Scenario scenario) : m_scenario(scenario) {}

Server::~Server() = default;

Account& Feature::account() const
{
    return m_server->account();
}

bool Server::start(const std::string& settingsFolder, Ports ports)
{
    if (!m_settings.load())
        return false;
    if (!m_loginPort.listen(ports.login) || !m_gamePort.listen(ports.game) || !m_web.listen(ports.web))
    {
        engine::logError("The stand-in cannot open its ports on %s", kLoopback);
        return false;
    }
    keepRequestsLocal();
    installFeatures();
    return m_settings.save(settingsFolder);
}

void Server::keepAccountIn(const std::string& path, bool startOver)
{
    if (!startOver || SavedAccount::remove(path))
        m_saved = SavedAccount::open(path);
}

std::vector<std::string> Server::takeNotices()
{
    return m_saved ? m_saved->takeNotices() : std::vector<std::string>{};
}

void Server::poll()
{
    pace(std::nullopt);
    updateFeatures();
    pollSockets();
    answerWebRequests();
}

// Sockets come first, so that the journal has the same order in every run.
void Server::settle()
{
    updateFeatures();
    settleSockets();
    while (engine::PendingTransfer::any() && !m_isInterrupted())
    {
        std::this_thread::sleep_for(kSettlePause);
        answerWebRequests();
    }
    settleSockets();
}

std::string Server::order(const Words& words)
{
    loadScenarioOnce();
    const auto found = words.empty() ? m_orders.end() : m_orders.find(words.front());
    if (found == m_orders.end())
    {
        std::string complaint = "the stand-in knows these orders:";
        for (const auto& [name, known] : m_orders)
            complaint += " " + name;
        return complaint;
    }
    const bool isDone = found->second.handler(Words(words.begin() + 1, words.end()));
    keepChanges();
    return isDone ? "" : "usage: " + found->first + " " + found->second.usage;
}

void Server::onOrder(const std::string& name, const std::string& usage, OrderHandler handler)
{
    m_orders[name] = {usage, std::move(handler)};
}

void Server::onSwitchOrder(const std::string& name, bool& flag)
{
    onOrder(name, "[off]", [&flag](const Words& arguments) {
        if (!arguments.empty() && arguments != Words{"off"})
            return false;
        flag = arguments.empty();
        return true;
    });
}

void Server::publishUrl(const char* attribute, const std::string& pathAndQuery)
{
    m_settings.setUrl(attribute, webAddress() + pathAndQuery);
}

std::string Server::webAddress() const
{
    return std::string("http://") + kLoopback + ":" + std::to_string(m_web.port());
}

void Server::push(const MessageWriter& message)
{
    if (m_captured)
        m_captured->push_back(message);
    else
        send(m_gamePort, message);
}

void Server::send(TcpPort& port, const MessageWriter& message)
{
    if (!port.isConnected() || port.isSilent())
        return;
    // Named once for each message, however often it is sent.
    if (const MsgId id = MessageReader(message.frame()).id();
        message.frame().size() > MsgHead::kMaxFrameSize && m_oversized.insert(id).second)
        engine::logError("The stand-in sends message %d of %zu bytes, more than a frame holds", static_cast<int>(id),
                         message.frame().size());
    port.send(message.frame());
    if (int& drops = m_faults.dropsAfterSending[MessageReader(message.frame()).id()]; drops > 0)
    {
        --drops;
        port.drop("as ordered, after sending that message");
    }
}

size_t Server::fitting(MsgId id, size_t first, size_t size, size_t count)
{
    const size_t held = (MsgHead::kMaxFrameSize - first) / size;
    if (count <= held)
        return count;
    if (m_oversized.insert(id).second)
        engine::logError("The stand-in sends %zu of the %zu records of message %d, as many as a frame holds", held,
                         count, static_cast<int>(id));
    return held;
}

void Server::tell(const std::string& textKey, const std::vector<std::string>& parameters)
{
    // The display kind, the text key and the parameters, separated by commas.
    constexpr uint8_t kTip = 2;
    constexpr size_t kKeyAt = 5;
    constexpr size_t kKeySize = 64;
    constexpr size_t kParametersAt = 69;
    std::string joined;
    for (size_t index = 0; index < parameters.size(); ++index)
        joined += (index == 0 ? "" : ",") + parameters[index];
    // A name that a kept account holds may be of any length: the tip shows what a frame holds of it.
    const std::string shown = cutToField(joined, MsgHead::kMaxFrameSize - kParametersAt);
    if (shown.size() < joined.size() && m_oversized.insert(MsgId::ServerMessage).second)
        engine::logError("The stand-in cuts the %zu bytes of a tip's parameters to %zu, as many as a frame holds",
                         joined.size(), shown.size());
    MessageWriter tip(MsgId::ServerMessage, kParametersAt + shown.size() + 1);
    push(tip.u8(4, kTip).text(kKeyAt, kKeySize, textKey).bytes(kParametersAt, shown));
}

std::vector<MessageWriter> Server::capture(const std::function<void()>& pushAll)
{
    std::vector<MessageWriter> frames;
    m_captured = &frames;
    pushAll();
    m_captured = nullptr;
    return frames;
}

void Server::runLoginPhase(LoginPhase phase)
{
    for (auto [entry, end] = m_loginPushes.equal_range(phase); entry != end; ++entry)
        entry->second();
}

void Server::setBalance(Balance kind, int value)
{
    m_account.balances[kind] = value;
    push(MessageWriter(MsgId::PlayerValue, 12).i32(4, static_cast<int>(kind)).i32(8, value));
}

bool Server::spend(Balance kind, int amount)
{
    if (amount < 0 || amount > balance(kind))
        return false;
    earn(kind, -amount);
    return true;
}

// What the client fetches by itself gets a 404 from here unless a feature serves it, and never leaves the machine.
void Server::keepRequestsLocal()
{
    m_settings.setService("PayHost", webAddress());
}

void Server::installFeatures()
{
    for (const auto& [name, create] : Feature::Registry::GetRegisterMap())
    {
        Feature& feature = *m_features.emplace_back(create());
        feature.m_server = this;
        feature.m_name = name;
    }
    // Only now, so that one feature can register with another.
    for (const auto& feature : m_features)
        feature->install();
}

void Server::loadScenarioOnce()
{
    if (std::exchange(m_isScenarioLoaded, true))
        return;
    for (const auto& feature : m_features)
        feature->loadScenario(m_scenario);
    if (const std::optional<std::string> misfit = m_saved ? restoreSaved() : std::nullopt)
    {
        m_saved->putAside(*misfit);
        // Features hold on to each other, so only new ones start clean.
        m_features.clear();
        m_requestHandlers.clear();
        m_refusalHandlers.clear();
        m_loginPushes.clear();
        m_webHandlers.clear();
        m_orders.clear();
        m_account = {};
        installFeatures();
        for (const auto& feature : m_features)
            feature->loadScenario(m_scenario);
    }
    keepChanges();
}

std::optional<std::string> Server::restoreSaved()
{
    const auto misfit = [](const std::string& name, const std::string& reason) {
        return "its part \"" + name + "\" does not fit this version of the game" +
               (reason.empty() ? "" : ": " + reason);
    };
    const SavedAccount::Parts& parts = m_saved->parts();
    std::string reason;
    if (const auto account = parts.find(kAccountPart);
        account != parts.end() && !restore(m_account, account->second, reason))
        return misfit(kAccountPart, reason);
    for (const auto& feature : m_features)
    {
        const auto part = parts.find(feature->m_name);
        if (part == parts.end())
            continue;
        const auto newest = feature->newestKept();
        if (!restore(*feature, newest.empty() ? part->second : keepingNewest(part->second, newest), reason))
            return misfit(feature->m_name, reason);
    }
    return std::nullopt;
}

std::map<std::string, Server::PartText> Server::stateNow()
{
    const auto textOf = [this](const std::string& name, auto& part) {
        const auto saved = m_saved->parts().find(name);
        Archive::Text text = Archive::countedTextOf(part, saved != m_saved->parts().end() ? saved->second.size() : 0);
        return PartText{std::move(text.bytes), text.values};
    };
    std::map<std::string, PartText> parts{{kAccountPart, textOf(kAccountPart, m_account)}};
    for (const auto& feature : m_features)
        parts.emplace(feature->m_name, textOf(feature->m_name, *feature));
    return parts;
}

void Server::keepChanges()
{
    if (!m_saved || !m_isScenarioLoaded)
        return;
    SavedAccount::Parts changed;
    for (auto& [name, state] : stateNow())
    {
        const auto saved = m_saved->parts().find(name);
        if (saved != m_saved->parts().end() && saved->second == state.bytes)
            continue;
        // Counted as the reading counts them, so that every account written reads back. Only that part stays as it
        // was last kept: the others are written still, where one such part once stopped every later change.
        if (state.values > kMaxValuesInPart)
        {
            if (m_refusedParts.insert(name).second)
                engine::logError("The stand-in keeps no change of the account's part \"%s\" while it would hold some "
                                 "%zu values, more than the %zu that it reads back",
                                 name.c_str(), state.values, kMaxValuesInPart);
            continue;
        }
        changed.emplace(name, std::move(state.bytes));
    }
    if (!changed.empty())
        m_saved->write(std::move(changed));
}

void Server::updateFeatures()
{
    loadScenarioOnce();
    for (const auto& feature : m_features)
        feature->update();
    // What changes by itself follows the clock's seconds, and the check is too dear for every frame.
    if (const std::time_t now = engine::Clock::wallSeconds(); now != m_lastUpdateKept)
    {
        m_lastUpdateKept = now;
        keepChanges();
    }
}

void Server::pollSockets()
{
    for (TcpPort* port : {&m_loginPort, &m_gamePort})
        port->poll([this, port](std::string frame) { receive(*port, std::move(frame)); });
}

void Server::settleSockets()
{
    pace(net::CSocket::traffic());
    pollSockets();
    for (int pauses = 0; pauses < kMaxSocketPauses && !m_isInterrupted(); ++pauses)
    {
        const std::optional<net::SocketTraffic> client = net::CSocket::traffic();
        if (!client || (m_loginPort.isSettledWith(*client) && m_gamePort.isSettledWith(*client)))
        {
            m_hasGivenUpWaiting = false;
            return;
        }
        std::this_thread::sleep_for(kSettlePause);
        pace(client);
        pollSockets();
    }
    // Once until bytes settle again, and not at every frame that they stay lost.
    if (!m_isInterrupted() && !std::exchange(m_hasGivenUpWaiting, true))
        engine::logError("The stand-in gave up waiting for bytes in flight");
}

void Server::pace(const std::optional<net::SocketTraffic>& client)
{
    m_loginPort.paceFor(client);
    m_gamePort.paceFor(client);
}

void Server::answerWebRequests()
{
    m_web.answerWaiting([this](const WebRequest& request) { return answer(request); });
}

void Server::receive(TcpPort& port, std::string frame)
{
    const MsgId id = MessageReader(frame).id();
    if (!MsgHead::isSentPlain(id))
    {
        const Langh cipher(m_settings.service("CipherKey"));
        cipher.decipher(frame.data() + MsgHead::kSequenceOffset, frame.size() - MsgHead::kSequenceOffset);
    }
    m_journal.add(frame);

    if (m_faults.dropsLeft[id] > 0)
    {
        --m_faults.dropsLeft[id];
        port.drop("as ordered, at that request");
    }
    if (!accepts(port, id))
        return;

    const MessageReader request(frame);
    try
    {
        if (const auto refusal = m_faults.refusalCodes.extract(id))
            refuse(request, refusal.mapped());
        else if (const auto handler = m_requestHandlers.find(id); handler != m_requestHandlers.end())
            handler->second(request);
    }
    catch (const std::exception& fault)
    {
        engine::logError("The stand-in failed to answer request %d: %s", static_cast<int>(id), fault.what());
        throw;
    }
    keepChanges();
    if (m_faults.deathAfter == id)
    {
        engine::log("stand-in: the process is killed, as ordered, after request %d", static_cast<int>(id));
        if (m_lastWords)
            m_lastWords();
        raise(SIGKILL);
    }
}

bool Server::accepts(const TcpPort& port, MsgId id) const
{
    if (!port.isConnected() || port.isSilent())
        return false;
    if (&port == &m_loginPort)
        return id == MsgId::Login;
    return id == MsgId::GameLogin || (id != MsgId::Login && port.isAdmitted());
}

void Server::refuse(const MessageReader& request, int code)
{
    if (const auto handler = m_refusalHandlers.find(request.id()); handler != m_refusalHandlers.end())
        handler->second(request, code);
    else
        push(MessageWriter(MsgId::ErrorTip, 8).i32(4, code));
}

WebReply Server::answer(const WebRequest& request)
{
    m_journal.add(request);
    if (m_faults.pathsDown.contains("") || m_faults.pathsDown.contains(request.path))
        return {.status = WebReply::kUnavailable};
    const auto handler = m_webHandlers.find(request.path);
    if (handler == m_webHandlers.end())
        return {.status = WebReply::kNotFound};
    WebReply reply = handler->second(request);
    keepChanges();
    return reply;
}
} // namespace standin
