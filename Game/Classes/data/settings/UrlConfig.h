// The client's identity and the addresses of its web services and pages (url.xml).
#pragma once

#include <string>
#include <vector>

// Makes the identity and addresses read from url.xml available in two ways: as plain globals, and
// through the getters of UrlConfig. loadConfig fills both, so neither holds table values before it
// has run. The getters report a missing address in two ways, one group with a null pointer and the
// other with an empty string. The text behind a returned pointer belongs to UrlConfig's own
// strings.
class TableRow;

// Filled when UrlConfig loads.
extern int g_nClientSign;
extern int g_nClientSign2;
extern int g_GameID;
// Comes from the same attribute as the text of getCashShopUrl; the terms and privacy globals below
// pair with getters in the same way.
extern std::string g_strCashShopUrl;
extern std::string g_strLiveChatSupportUrl;
extern std::string g_strPayLiveChatUrl;
extern std::string g_strTermsofServiceUrl;
extern std::string g_strPrivacyPolicyUrl;
extern std::string g_strForumUrl;
extern std::string g_strSubmitBugUrl;
extern std::string g_strOnlineEvtUrl;
extern std::string g_strFackBookUrl;
extern std::string g_strGameVideoPushUrl;
extern std::string g_strGameVideoPullUrl;
extern std::vector<int> g_CashShopSeq;
// True before the table is loaded, and afterwards too unless TapJoy is given as 0 or less.
extern bool g_bTapJoy;

class UrlConfig
{
public:
    static constexpr const char* SC_CONFIG_PATH = "resource/xml/url.xml";

    static UrlConfig* singleton();

    // Also hands the client version to VersionManager, the server-list addresses to GameLogic and the guest request's
    // pattern to AuthManager.
    void loadConfig();

    // Null when not configured.
    const char* getUpdateUrl() const { return _nullIfEmpty(m_updateUrl); }
    const char* getMaintainUrl() const { return _nullIfEmpty(m_maintainUrl); }
    const char* getActivityUrl() const { return _nullIfEmpty(m_activityUrl); }
    const char* getAnnounceUrl() const { return _nullIfEmpty(m_announceUrl); }
    const char* getPrivacyPolicy() const { return _nullIfEmpty(m_privacyPolicyUrl); }
    const char* getTersOfService() const { return _nullIfEmpty(m_termsOfServiceUrl); }
    const char* getCouplebackUrl() const { return _nullIfEmpty(m_couplebackUrl); }
    const char* getQuestGoogleUrl() const { return _nullIfEmpty(m_questGoogleUrl); }
    const char* getQuestActivityUrl() const { return _nullIfEmpty(m_questActivityUrl); }
    const char* getQuestRaiderUrl() const { return _nullIfEmpty(m_questRaiderUrl); }
    const char* getLoginCollect() const { return _nullIfEmpty(m_loginCollectUrl); }
    const char* getSoftwareExtensionUrlGetData() const { return _nullIfEmpty(m_extensionGetDataUrl); }
    const char* getSoftwareExtensionUrlClose() const { return _nullIfEmpty(m_extensionCloseUrl); }

    // Empty when not configured.
    const char* getCashShopUrl() const { return m_cashShopUrl.c_str(); }
    // Like the cash shop getter, these do not return null, so a caller has to test for an empty
    // text.
    const char* getGmailUrl() const { return m_gmailBindUrl.c_str(); }
    const char* getGoogleChangeUrl() const { return m_googleChangeUrl.c_str(); }
    const char* getThirdLoginUrl() const { return m_thirdLoginUrl.c_str(); }
    const char* getSuggestionUrl() const { return m_suggestionUrl.c_str(); }

    int getNameMax() const { return m_nameMax; }
    int getNameMin() const { return m_nameMin; }

private:
    // Takes the string by reference so that the pointer outlives the call; with a copy it would
    // dangle on return. It lasts until the member is assigned again or destroyed.
    static const char* _nullIfEmpty(const std::string& url) { return url.empty() ? nullptr : url.c_str(); }

    // Runs even when the table has no url element, unlike _loadPages.
    void _loadSetting(const TableRow& setting);
    void _loadPages(const TableRow& url);

    std::string m_updateUrl;
    std::string m_maintainUrl;
    std::string m_activityUrl;
    std::string m_announceUrl;
    std::string m_privacyPolicyUrl;
    std::string m_termsOfServiceUrl;
    std::string m_couplebackUrl;
    std::string m_questGoogleUrl;
    std::string m_questActivityUrl;
    std::string m_questRaiderUrl;
    std::string m_loginCollectUrl;
    std::string m_extensionGetDataUrl;
    std::string m_extensionCloseUrl;
    std::string m_cashShopUrl;
    std::string m_gmailBindUrl;
    std::string m_googleChangeUrl;
    std::string m_thirdLoginUrl;
    std::string m_suggestionUrl;
    // Both limits are 0 until the setting element has been read.
    int m_nameMax = 0;
    int m_nameMin = 0;
};
