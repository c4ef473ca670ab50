// Takes the client's reports of its login steps, which scripts find in the journal.
#include "standin/Server.h"

namespace standin
{
namespace
{
class Statistics : public Feature
{
public:
    void install() override
    {
        // The client appends ":8088/?game_id=...": after a semicolon, that port is not part of the path.
        server().publishUrl("LoginCollect", "/stats;");
        server().onWeb("/stats", [](const WebRequest&) { return WebReply{"ok"}; });
    }
};

const Feature::Registration<Statistics> registration("statistics");
} // namespace
} // namespace standin
