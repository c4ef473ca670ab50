// The keys, hosts and edition ids of a deployment (service.xml). No key is compiled into the client.
#pragma once

#include <optional>
#include <string>
#include <vector>

class ServiceConfig
{
public:
    static constexpr const char* SC_CONFIG_PATH = "resource/xml/service.xml";

    static ServiceConfig* singleton();
    void loadConfig();

    // What to tell the operator when the client cannot start with these settings; empty when it can.
    std::string getStartupError() const;

    // The message cipher's key: exactly eight characters, unless there is a start-up error.
    const std::string& getCipherKey() const { return m_cipherKey; }
    const std::string& getSignKey() const { return m_signKey; }
    const std::string& getBindSignKey() const { return m_bindSignKey; }

    // Scheme, host and port, without a closing slash: "http://127.0.0.1:9000".
    const std::string& getAccountHost() const { return m_accountHost; }
    const std::string& getPayHost() const { return m_payHost; }

    // Whether that edition tells the platform of every change of game state.
    bool reportsGameState(int gameId) const;
    // Whether that edition checks the account's binding after a login through another service.
    bool checksBindAfterThirdLogin(int gameId) const { return m_bindCheckGameId == gameId; }
    // Whether that edition's older shop frame offers its live chat.
    bool hasShopLiveChat(int gameId) const { return m_shopLiveChatGameId == gameId; }
    // Whether that edition's older shop frame shows gem packages at its local price.
    bool showsLocalGemPrice(int gameId) const { return m_localGemPriceGameId == gameId; }
    // Whether that edition's older settings frame hides binding and changing the account, and shows its own support
    // mail address (which may be empty) in place of the usual text.
    bool hasOwnAccounts(int gameId) const { return m_ownAccountsGameId == gameId; }
    const std::string& getOwnAccountsMail() const { return m_ownAccountsMail; }

private:
    std::string m_cipherKey;
    std::string m_signKey;
    std::string m_bindSignKey;
    std::string m_accountHost;
    std::string m_payHost;
    std::vector<int> m_stateReportGameIds;
    std::optional<int> m_bindCheckGameId;
    std::optional<int> m_shopLiveChatGameId;
    std::optional<int> m_localGemPriceGameId;
    std::optional<int> m_ownAccountsGameId;
    std::string m_ownAccountsMail;
};
