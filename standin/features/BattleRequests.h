// One request starts every kind of battle, and the visit too. This hands it to the feature that serves its kind.
#pragma once

#include "standin/Server.h"

namespace standin
{
class BattleRequests : public Feature
{
public:
    void install() override;

    // A kind that nobody serves is refused.
    void onKind(int battleType, Server::RequestHandler handler) { m_handlers[battleType] = std::move(handler); }
    void refuse(const MessageReader& request, int code);

private:
    void dispatch(const MessageReader& request);

    std::map<int, Server::RequestHandler> m_handlers;
};
} // namespace standin
