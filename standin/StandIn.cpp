/*
 * Builds a Server, binds it to a kept account when a data folder is given, and wraps it in the
 * handle that the host holds. From then on nearly every call passes straight to that Server, which
 * owns the account, the journal and the sockets. Web pages are the exception: an address is split
 * here into a path and parameters, then answered without a socket.
 */
#include "standin/StandIn.h"

#include "standin/Server.h"

namespace standin
{
std::optional<Scenario> scenarioNamed(const std::string& name)
{
    if (name == "new")
        return Scenario::New;
    if (name == "veteran")
        return Scenario::Veteran;
    return std::nullopt;
}

std::unique_ptr<StandIn> StandIn::start(Scenario scenario, const std::string& settingsFolder, Ports ports,
                                        const Keeping& keeping)
{
    auto server = std::make_unique<Server>(scenario);
    if (!server->start(settingsFolder, ports))
        return nullptr;
    // Comes after start(), which installs the features that a kept file has to fit.
    if (!keeping.dataFolder.empty())
        server->keepAccountIn(savePath(keeping.dataFolder, scenario), keeping.startOver);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<StandIn>(new StandIn(std::move(server)));
}

std::string StandIn::savePath(const std::string& dataFolder, Scenario scenario)
{
    // One file per scenario, so that switching scenarios leaves the other's account alone.
    return dataFolder + (scenario == Scenario::New ? "/stand-in/new.sqlite" : "/stand-in/veteran.sqlite");
}

StandIn::StandIn(std::unique_ptr<Server> server) : m_server(std::move(server)) {}

// Defined here because destroying the unique_ptr needs the complete Server, which the header only
// declares.
StandIn::~StandIn() = default;

Ports StandIn::ports() const
{
    return m_server->ports();
}

void StandIn::poll()
{
    m_server->poll();
}

void StandIn::settle()
{
    m_server->settle();
}

void StandIn::loadAccount()
{
    m_server->loadScenarioOnce();
}

std::optional<std::string> StandIn::webPage(const std::string& address)
{
    const std::string base = m_server->webAddress();
    // The slash keeps a base ending in port 80 from matching port 8080.
    if (!address.starts_with(base + "/"))
        return std::nullopt;
    const std::string pathAndQuery = address.substr(base.size());
    const size_t query = pathAndQuery.find('?');
    WebRequest request;
    request.path = pathAndQuery.substr(0, query);
    // "/stats?step=1008&x" gives the path "/stats", "step" as "1008" and "x" as an empty text.
    // Values stay percent-encoded, and a repeated name keeps its last value.
    for (size_t at = query; at != std::string::npos && at + 1 < pathAndQuery.size();)
    {
        const size_t end = pathAndQuery.find('&', at + 1);
        const std::string pair = pathAndQuery.substr(at + 1, end == std::string::npos ? end : end - at - 1);
        const size_t equals = pair.find('=');
        request.parameters[pair.substr(0, equals)] = equals == std::string::npos ? "" : pair.substr(equals + 1);
        at = end;
    }
    const WebReply reply = m_server->answerPage(request);
    return reply.status == WebReply::kOk ? std::make_optional(reply.body) : std::nullopt;
}

std::string StandIn::order(const Words& words)
{
    return m_server->order(words);
}

int StandIn::countReceived(const Words& pattern) const
{
    return m_server->journal().count(pattern);
}

StandIn::Words StandIn::received() const
{
    return m_server->journal().names();
}

void StandIn::forgetReceived()
{
    m_server->journal().clear();
}

std::vector<std::string> StandIn::takeNotices()
{
    return m_server->takeNotices();
}

void StandIn::setLastWords(std::function<void()> lastWords)
{
    m_server->setLastWords(std::move(lastWords));
}

void StandIn::setInterruption(std::function<bool()> isInterrupted)
{
    m_server->setInterruption(std::move(isInterrupted));
}
} // namespace standin
