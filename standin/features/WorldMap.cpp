// What the city hears of the world map: the venues held, their income and the unread mail.
#include "standin/Server.h"

namespace standin
{
namespace
{
constexpr int kIncomePerVenue = 400;

class WorldMap : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] {
            server().push(MessageWriter(MsgId::UnreadMapMails, 8));
            server().push(MessageWriter(MsgId::HeldVenueCount, 8).i32(4, m_heldVenues));
        });
        server().onRequest(MsgId::GetMapIncome, [this](const MessageReader&) { pushIncome(); });
    }

    void loadScenario(Scenario scenario) override { m_heldVenues = scenario == Scenario::Veteran ? 2 : 0; }

private:
    void pushIncome()
    {
        const int waiting = m_heldVenues * kIncomePerVenue;
        MessageWriter income(MsgId::MapIncome, 28);
        income.i32(4, static_cast<int>(Balance::Gold)).i32(8, waiting);
        income.i32(12, static_cast<int>(Balance::Elixir)).i32(16, waiting);
        server().push(income);
    }

    int m_heldVenues = 0;
};

const Feature::Registration<WorldMap> registration("world map");
} // namespace
} // namespace standin
