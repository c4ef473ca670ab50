// The game's web pages that the client shows in its web view: the news at login, the operator's events, and the page
// of this week's event that a task leads to. Each is a short page of headings and paragraphs.
#include "standin/Server.h"

namespace standin
{
namespace
{
const char* const kNews = "<h1>News of the valley</h1>"
                          "<p>Welcome, chief! The keeps around yours are raided and raid back, the world map's stages "
                          "leave venues to hold, and the arena ranks its fighters every season.</p>"
                          "<p>Guilds pool their members' battle power, and the strongest lead the rankings.</p>";
const char* const kEvents = "<h1>Events</h1>"
                            "<p>The arena's season runs to the end of the week: the best ranks are paid in gems, "
                            "by mail.</p>"
                            "<p>Every venue held on the world map yields gold and elixir by the hour.</p>";
const char* const kEvent = "<h1>This week's event</h1>"
                           "<p>Raid three keeps a day and collect your daily tasks: each brings gems and items.</p>";

class WebPages : public Feature
{
public:
    void install() override
    {
        server().publishUrl("AnnounceUrl", "/news");
        server().publishUrl("ActivityUrl", "/events?key=");
        server().publishUrl("QuestActivityUrl", "/event?key=");
        server().onWeb("/news", [](const WebRequest&) { return WebReply{kNews}; });
        server().onWeb("/events", [](const WebRequest&) { return WebReply{kEvents}; });
        server().onWeb("/event", [](const WebRequest&) { return WebReply{kEvent}; });
    }
};

const Feature::Registration<WebPages> registration("web pages");
} // namespace
} // namespace standin
