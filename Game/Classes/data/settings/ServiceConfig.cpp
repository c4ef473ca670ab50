/*
 * Reads the keys, hosts and edition ids of a deployment from its table, and answers which editions
 * have a behaviour and whether the cipher key has a usable length.
 */
#include "data/settings/ServiceConfig.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

#include <algorithm>

ServiceConfig* ServiceConfig::singleton()
{
    return loadedOnce(&ServiceConfig::loadConfig);
}

void ServiceConfig::loadConfig()
{
    const TableFile file(SC_CONFIG_PATH);
    const TableRow service = file.root();
    m_cipherKey = service.text("CipherKey");
    m_signKey = service.text("SignKey");
    m_bindSignKey = service.text("BindSignKey");
    m_accountHost = service.text("AccountHost");
    m_payHost = service.text("PayHost");
    m_stateReportGameIds = service.integers("StateReportGameIds");
    // An id is stored only when the table gives one. Otherwise the optional stays empty and
    // compares unequal to every game id, 0 included, so the behaviour is off for all editions.
    if (int gameId = 0; service.read("BindCheckGameId", gameId))
        m_bindCheckGameId = gameId;
    if (int gameId = 0; service.read("ShopLiveChatGameId", gameId))
        m_shopLiveChatGameId = gameId;
    if (int gameId = 0; service.read("LocalGemPriceGameId", gameId))
        m_localGemPriceGameId = gameId;
    if (int gameId = 0; service.read("OwnAccountsGameId", gameId))
        m_ownAccountsGameId = gameId;
    m_ownAccountsMail = service.text("OwnAccountsMail");
}

std::string ServiceConfig::getStartupError() const
{
    constexpr size_t cipherKeyLength = 8;
    // size() counts bytes, so eight characters of which one takes two bytes make 9 and fail.
    if (m_cipherKey.size() == cipherKeyLength)
        return "";
    return std::string(SC_CONFIG_PATH) + " must give a CipherKey of exactly 8 ASCII characters.";
}

bool ServiceConfig::reportsGameState(int gameId) const
{
    return std::ranges::count(m_stateReportGameIds, gameId) > 0;
}
