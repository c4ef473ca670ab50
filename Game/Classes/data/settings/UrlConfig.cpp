/*
 * Spreads the contents of url.xml over the places that use them: globals for the client's identity
 * and some links, members behind UrlConfig's getters, and three other managers. loadConfig drives
 * it all, first the name limits and version from the "setting" element, then the addresses from
 * the "url" element. Until then the globals hold the initial values given here.
 */
#include "data/settings/UrlConfig.h"

#include "core/app/GameLogic.h"
#include "core/app/VersionManager.h"
#include "data/TableLookup.h"
#include "data/TableReader.h"
#include "platform/account/AuthManager.h"

int g_nClientSign = 0;
int g_nClientSign2 = 0;
int g_GameID = 0;
std::string g_strCashShopUrl;
std::string g_strLiveChatSupportUrl;
std::string g_strPayLiveChatUrl;
std::string g_strTermsofServiceUrl;
std::string g_strPrivacyPolicyUrl;
std::string g_strForumUrl;
std::string g_strSubmitBugUrl;
std::string g_strOnlineEvtUrl;
std::string g_strFackBookUrl;
std::string g_strGameVideoPushUrl;
std::string g_strGameVideoPullUrl;
std::vector<int> g_CashShopSeq;
// On by default: only a TapJoy attribute of 0 or less turns it off.
bool g_bTapJoy = true;

namespace
{
// The terms, privacy and cash shop addresses are read a second time by _loadPages, into members,
// so a change to one of those attribute names belongs in both places.
void loadGlobals(const TableRow& url)
{
    g_nClientSign = url.integer("ClientSign");
    g_nClientSign2 = url.integer("ClientSign2");
    g_GameID = url.integer("GameID");
    g_strLiveChatSupportUrl = url.text("LivechatSupport");
    g_strTermsofServiceUrl = url.text("TermsofServiceUrl");
    g_strPrivacyPolicyUrl = url.text("PrivacyPolicyUrl");
    g_strCashShopUrl = url.text("CashShopUrl");
    g_strGameVideoPushUrl = url.text("GameVideoPushUrl");
    g_strGameVideoPullUrl = url.text("GameVideoPullUrl");
    g_CashShopSeq = url.integers("CashShopSeq");
    g_strForumUrl = url.text("Forum");
    g_strSubmitBugUrl = url.text("SubmitBug");
    g_strPayLiveChatUrl = url.text("PayLivechatSupport");
    g_strOnlineEvtUrl = url.text("OnlineEvt");
    url.read("FackBookUrl", g_strFackBookUrl);
    if (url.has("TapJoy"))
        g_bTapJoy = url.integer("TapJoy") > 0;
}
} // namespace

UrlConfig* UrlConfig::singleton()
{
    return loadedOnce(&UrlConfig::loadConfig);
}

void UrlConfig::loadConfig()
{
    const TableFile file(SC_CONFIG_PATH);
    _loadSetting(file.root().child("setting"));

    const TableRow url = file.root().child("url");
    // Without this element the name limits and version above still apply, but GameLogic,
    // AuthManager, the globals and the page addresses are left as they were.
    if (!url)
        return;
    GameLogic::singleton()->setServerListUrls(url.text("Url"), url.text("UrlBack"));
    AuthManager::singleton()->SetQuvUrl(url.text("QuvUrl"));
    loadGlobals(url);
    _loadPages(url);
}

void UrlConfig::_loadSetting(const TableRow& setting)
{
    m_nameMin = setting.integer("MinName");
    m_nameMax = setting.integer("MaxName");
    // Without the attribute VersionManager is not called and keeps the version it has.
    if (setting.has("Version"))
        VersionManager::singleton()->SetVersion(setting.text("Version").c_str());
}

void UrlConfig::_loadPages(const TableRow& url)
{
    url.read("UpdateUrl", m_updateUrl);
    url.read("MaintainUrl", m_maintainUrl);
    url.read("ActivityUrl", m_activityUrl);
    url.read("AnnounceUrl", m_announceUrl);
    url.read("LoginCollect", m_loginCollectUrl);
    url.read("TermsofServiceUrl", m_termsOfServiceUrl);
    url.read("PrivacyPolicyUrl", m_privacyPolicyUrl);
    url.read("CouplebackUrl", m_couplebackUrl);
    url.read("SuggestionUrl", m_suggestionUrl);
    url.read("QuestGoogleUrl", m_questGoogleUrl);
    url.read("QuestActivityUrl", m_questActivityUrl);
    url.read("QuestRaiderUrl", m_questRaiderUrl);
    url.read("SoftwareExtensionUrlGetData", m_extensionGetDataUrl);
    url.read("SoftwareExtensionUrlClose", m_extensionCloseUrl);
    // The getters of these last four return an empty string where most page getters return null.
    url.read("CashShopUrl", m_cashShopUrl);
    url.read("GmailBind", m_gmailBindUrl);
    url.read("ChangeGoogle", m_googleChangeUrl);
    url.read("ThirdLogin", m_thirdLoginUrl);
}
