// The server list: where the login server is, and what the operator announces.
#include "standin/Server.h"

#include <tinyxml.h>

namespace standin
{
namespace
{
// Serves the server list as XML, built afresh for each request from two switches and a map of
// announcements, so that a changed announcement shows at the next fetch. Elements are put together
// from the leaves up, because TinyXML inserts a copy of the node it is given.
TiXmlElement textElement(const std::string& name, const std::string& text)
{
    TiXmlElement element(name.c_str());
    element.InsertEndChild(TiXmlText(text.c_str()));
    return element;
}

class ServerList : public Feature
{
public:
    void install() override
    {
        server().publishUrl("Url", "/list");
        // Differs from the first address only in its query, which the handler does not look at.
        server().publishUrl("UrlBack", "/list?backup=1");
        server().onWeb("/list", [this](const WebRequest&) { return WebReply{document()}; });
        server().onSwitchOrder("maintenance", m_isUnderMaintenance);
        server().onSwitchOrder("no-login-server", m_namesNoLoginServer);
        server().onOrder("announce", "ELEMENT TEXT", [this](const Words& words) {
            // A second announcement for the same element replaces the first.
            if (words.size() == 2)
                m_announcements[words[0]] = words[1];
            return words.size() == 2;
        });
    }

private:
    std::string document() const
    {
        TiXmlElement update("Update");
        update.InsertEndChild(textElement("isMaintain", m_isUnderMaintenance ? "1" : "0"));
        for (const auto& [name, text] : m_announcements)
            update.InsertEndChild(textElement(name, text));

        TiXmlElement entry("Server");
        entry.InsertEndChild(textElement("Address", kLoopback));
        entry.InsertEndChild(textElement("Port", std::to_string(server().loginPort().number())));

        TiXmlElement root("ServerList");
        root.InsertEndChild(update);
        // The returned pointer is to the copy inside root, so the entry can still be added through
        // it.
        TiXmlNode* servers = root.InsertEndChild(TiXmlElement("LoginServer"));
        // With the switch on, LoginServer stays in the document but has no children.
        if (!m_namesNoLoginServer)
            servers->InsertEndChild(entry);
        TiXmlPrinter printer;
        root.Accept(&printer);
        // The text belongs to the printer; returning a string copies it before the printer is
        // destroyed.
        return printer.CStr();
    }

    bool m_isUnderMaintenance = false;
    bool m_namesNoLoginServer = false;
    // The other children of <Update>: versions and show flags.
    std::map<std::string, std::string> m_announcements;
};

const Feature::Registration<ServerList> registration("server list");
} // namespace
} // namespace standin
