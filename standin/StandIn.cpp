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
    if (!keeping.dataFolder.empty())
        server->keepAccountIn(savePath(keeping.dataFolder, scenario), keeping.startOver);
    return std::unique_ptr<StandIn>(new StandIn(std::move(server)));
}

std::string StandIn::savePath(const std::string& dataFolder, Scenario scenario)
{
    return dataFolder + (scenario == Scenario::New ? "/stand-in/new.sqlite" : "/stand-in/veteran.sqlite");
}

StandIn::StandIn(std::unique_ptr<Server> server) : m_server(std::move(server)) {}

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
