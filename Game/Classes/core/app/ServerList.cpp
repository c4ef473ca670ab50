/*
 * Turns the XML list of login servers into addresses and at most one notice for the player.
 * readServerList walks the root's sections: update entries go both to the version reader, which
 * collects its findings in Announcements, and to the switch reader, which sets CGlobalControl
 * directly, while server entries become addresses. The notice is worked out only after the last
 * section, when all findings are in. Reading thus has lasting effects on VersionManager,
 * CGlobalControl and the pop-up windows, besides the returned list.
 */
#include "core/app/ServerList.h"

#include "core/Helpers.h"
#include "core/app/CGlobalControl.h"
#include "core/app/Language.h"
#include "core/app/VersionManager.h"
#include "screens/notices/WebNotices.h"

#include <cstdlib>
#include <map>
#include <tinyxml.h>

namespace
{
// Used when an entry has no port element or an empty one.
constexpr int kDefaultLoginPort = 5999;

// In this edition, clients before 1.2 are offered an update whatever the list says.
constexpr char kLangWithRetiredClients = 1;
constexpr int kFirstCurrentVersion = 1'200'000;

// Collects what the entries say, since a single entry does not settle which notice is due.
struct Announcements
{
    bool maintenance = false;
    bool updateOffered = false;
    bool updateForced = false;

    eAnnounceType notice() const
    {
        // An update goes before maintenance. updateForced alone announces nothing: with isUpdate
        // at 1 and a version equal to the client's, no update is offered and the result is None or
        // Maintenance.
        if (updateOffered)
            return updateForced ? eAnnounceType::ForcedUpdate : eAnnounceType::OptionalUpdate;
        return maintenance ? eAnnounceType::Maintenance : eAnnounceType::None;
    }
};

// Strictly newer, so a client at exactly the given version is left in peace. Both numbers must be
// on the same scale.
bool isNewerThanClient(const char* version)
{
    return Version_StrToInt(version) > VersionManager::singleton()->GetVersionNumber();
}

void readVersionEntry(std::string_view name, const char* text, Announcements& announcements)
{
    VersionManager* versions = VersionManager::singleton();
    if (name == "isMaintain")
    {
        announcements.maintenance = std::atoi(text) > 0;
    }
    else if (name == "isUpdate")
    {
        announcements.updateForced = std::atoi(text) > 0;
    }
    else if (name == "url")
    {
        versions->setUpdateUrl(text);
    }
    else if (name == "version")
    {
        versions->setNewestVersion(text);
        // Adds to an offer and never withdraws one. Plain assignment would cancel the offer made
        // to a retired client as soon as the list named a version no newer than its own.
        announcements.updateOffered |= isNewerThanClient(text);
    }
    else if (name == "version_prompt")
    {
        versions->setRequiredVersion(text);
        if (isNewerThanClient(text))
            announcements.updateOffered = announcements.updateForced = true;
    }
}

// Names without a match are ignored, so the version entries pass through here without effect.
void readSwitchEntry(std::string_view name, const char* text)
{
    // The keys are views of string literals, which live as long as the program, so the static map
    // may keep them.
    static const std::map<std::string_view, void (CGlobalControl::*)(bool)> switches{
        {"CashShowFlag", &CGlobalControl::setCashShowFlag},
        {"RateShowFlag", &CGlobalControl::setShowGooglePraise},
        {"OfferShowFlag", &CGlobalControl::setOfferShowFlag},
        {"VideoOfferShowFlag", &CGlobalControl::setVideoOfferShowFlag},
        {"LinkShowFlag", &CGlobalControl::setLinkShowFlag},
        {"LoginShowFlag", &CGlobalControl::setLoginShowFlag},
        {"BulletinShowFlag", &CGlobalControl::setBulletinShowFlag},
        {"EventShowFlag", &CGlobalControl::setEventShowFlag},
    };

    CGlobalControl* control = CGlobalControl::singleton();
    // Text that does not start with a number counts as 0 and turns its switch off.
    const int number = std::atoi(text);
    if (const auto found = switches.find(name); found != switches.end())
        (control->*found->second)(number != 0);
    else if (name == "event_tip")
        control->setEventTipFlag(number);
    else if (name == "bulletin_content")
        control->setBulletinContent(text);

    // A separate test, because EventShowFlag is also in the map above: a value of 1 both sets the
    // switch and registers the web window. A 0 registers nothing, but does not take back an
    // earlier registration.
    if (name == "BulletinPageShowFlag" && number != 0)
        CPopWindowManager::singleton()->regObserver(E_POP_WINDOW::WebAnnounce, CWebAnnounceUI::singleton());
    else if (name == "EventShowFlag" && number != 0)
        CPopWindowManager::singleton()->regObserver(E_POP_WINDOW::WebActivity, CWebActivityUI::singleton());
}

void readUpdate(const TiXmlElement& update, Announcements& announcements)
{
    for (const TiXmlElement* entry = update.FirstChildElement(); entry; entry = entry->NextSiblingElement())
    {
        // An entry without text is passed over, so the value it names stays as it was.
        if (const char* text = entry->GetText())
        {
            readVersionEntry(entry->Value(), text, announcements);
            readSwitchEntry(entry->Value(), text);
        }
    }
}

// An entry's first element is its address and the next its port, whatever their names.
void readLoginServers(const TiXmlElement& entries, std::vector<ServerAddress>& servers)
{
    for (const TiXmlElement* entry = entries.FirstChildElement(); entry; entry = entry->NextSiblingElement())
    {
        const TiXmlElement* host = entry->FirstChildElement();
        // An entry without an address is skipped; it does not end the list.
        if (!host || !host->GetText())
            continue;
        const TiXmlElement* port = host->NextSiblingElement();
        servers.push_back({host->GetText(), port && port->GetText() ? std::atoi(port->GetText()) : kDefaultLoginPort});
    }
}
} // namespace

ServerList readServerList(const TiXmlElement& root)
{
    Announcements announcements;
    // Set before any section is read, so that the offer stands even if the list has no Update
    // section. A client at 1'199'999 gets it, one at 1'200'000 does not.
    announcements.updateOffered =
        g_Lang == kLangWithRetiredClients && VersionManager::singleton()->GetVersionNumber() < kFirstCurrentVersion;

    ServerList list;
    // Sections may come in any number: the servers of several LoginServer sections add up, and
    // unknown names are skipped.
    for (const TiXmlElement* section = root.FirstChildElement(); section; section = section->NextSiblingElement())
    {
        const std::string_view name = section->Value();
        if (name == "Update")
            readUpdate(*section, announcements);
        else if (name == "LoginServer")
            readLoginServers(*section, list.loginServers);
    }
    list.notice = announcements.notice();
    return list;
}
