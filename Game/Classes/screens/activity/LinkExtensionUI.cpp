#include "screens/activity/LinkExtensionUI.h"

#include "Engine/base/Clock.h"
#include "Engine/base/Log.h"
#include "Engine/graphics/Image.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/io/HttpClient.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "core/Helpers.h"
#include "core/UrlFormat.h"
#include "core/app/CGlobalControl.h"
#include "core/app/GameLogic.h"
#include "data/city/BuildConfigManager.h"
#include "data/settings/CGlobalConfig.h"
#include "data/settings/UrlConfig.h"
#include "net/MessageWriter.h"
#include "platform/OpenUrl.h"
#include "platform/account/AuthManager.h"
#include "player/Player.h"
#include "session/arena/CArenaManager.h"
#include "session/raid/CBattleManager.h"
#include "ui/UIHelpers.h"
#include "ui/widgets/CUIButton.h"

#include <json/json.h>

#include <cstdio>

namespace
{
constexpr int kOfferConnectSeconds = 5;
constexpr int kOfferReadSeconds = 1;
constexpr int kMostReplyLength = 4000;
constexpr unsigned kDownloadReport = 51;
constexpr const char* kPlatform = "android";
// The game id, the account id, the platform and the three device texts.
constexpr std::string_view kExpectedConversions = "dsssss";

// The service's "error" codes for an offer that needs no more showing.
constexpr int kOfferTaken = 20003;
constexpr int kOfferClosed = 30001;

// Empty when the local time cannot be read.
std::string today()
{
    const std::tm local = engine::Clock::localTime();
    char text[16];
    std::snprintf(text, sizeof text, "%d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

bool isPlain(const std::string& url)
{
    return std::ranges::none_of(url, [](unsigned char character) { return character <= ' ' || character == 0x7f; });
}

// Addresses from the service go only to the web, or for the link also to the phone's store.
bool isWebAddress(const std::string& url)
{
    return (url.starts_with("http://") || url.starts_with("https://")) && isPlain(url);
}

bool isStoreLink(const std::string& url)
{
    return isWebAddress(url) || (url.starts_with("market://") && isPlain(url));
}

CCityBuildManager* ownCity()
{
    return GetMainPlayer()->GetBuildManager();
}

// Null for a building without a level record.
const BuildConfigLV* levelOf(const CCityBuildManager& city, int index)
{
    const CCityController* building = city.getBuilding(index);
    return building ? building->getLevelConfig() : nullptr;
}

// False also for a reply nested deeper than the reader goes, which it answers with an exception.
bool parseReply(const std::string& text, Json::Value& root)
{
    try
    {
        return Json::Reader().parse(text, root);
    }
    catch (const Json::Exception&)
    {
        return false;
    }
}

bool isBattleUnderWay()
{
    return CBattleManager::singleton()->isVolid() || CArenaManager::singleton()->isVolid();
}
} // namespace

LinkExtensionUI::LinkExtensionUI()
{
    SSTimer::sharedInstance()->RegListener(this, kTickMs);
    OpenUrl::getDeviceInfo();
    m_extensionData.strPlatform = kPlatform;
    m_extensionData.strUserId = std::to_string(AuthManager::singleton()->GetQUVID());
}

LinkExtensionUI::~LinkExtensionUI() = default;

void LinkExtensionUI::setDeviceInfo(const std::string& first, const std::string& second, const std::string& third)
{
    m_extensionData.strDeviceInfo1 = first;
    m_extensionData.strDeviceInfo2 = second;
    m_extensionData.strDeviceInfo3 = third;
}

void LinkExtensionUI::checkApkExist(bool installed)
{
    m_bApkExist = installed;
    m_bOfferCompleted |= installed;
}

void LinkExtensionUI::setShowTimes(const char* date)
{
    if (const std::string now = today(); !now.empty())
        m_strShowTimes = now;
    m_bNewDay = m_strShowTimes != (date ? date : "");
    m_strShowTimes = date ? date : "";
}

bool LinkExtensionUI::_isCityCentreTooLow() const
{
    const auto [type, minimum] = CGlobalConfig::singleton()->geDefaultValue()->linkMainLv;
    const CCityBuildManager* city = ownCity();
    const std::vector<int>* buildings = city ? city->getIdxListByTypeID(type) : nullptr;
    const BuildConfigLV* level = buildings && !buildings->empty() ? levelOf(*city, buildings->front()) : nullptr;
    return level && level->level < minimum;
}

void LinkExtensionUI::onRespViewLink(const char*)
{
    if (ms_bCurrAppWasShow)
        return;
    if (m_bNewDay)
    {
        m_nTodayShowTimes = 0;
        m_bNewDay = false;
        m_bStopShow = false;
    }
    else
        m_bStopShow = m_nTodayShowTimes >= kMostShowsADay;
    if (!CGlobalControl::singleton()->getLinkShowFlag())
    {
        m_bStopShow = true;
        return;
    }
    if (GameLogic::singleton()->GetState() != E_Game_State::OwnCity || _isCityCentreTooLow() || m_bApkExist)
        return;
    const char* pattern = UrlConfig::singleton()->getSoftwareExtensionUrlGetData();
    // The pattern comes from a file: one that asks for other values than these is not filled at all.
    if (!pattern || urlConversions(pattern) != kExpectedConversions)
        return;

    ExtensionData& data = m_extensionData;
    data.strUserId = std::to_string(AuthManager::singleton()->GetQUVID());
    engine::HttpRequest request;
    request.url = formatUrl(pattern, {g_GameID, data.strUserId, data.strPlatform, data.strDeviceInfo1,
                                      data.strDeviceInfo2, data.strDeviceInfo3});
    // Only this request may give up so soon.
    request.connectTimeoutSeconds = kOfferConnectSeconds;
    request.readTimeoutSeconds = kOfferReadSeconds;
    request.onComplete = [this](const engine::HttpResponse& response) { onHttpRequestCompleted(response); };
    engine::HttpClient::shared().send(std::move(request));
}

void LinkExtensionUI::onHttpRequestCompleted(const engine::HttpResponse& response)
{
    if (!response.succeeded)
        return;
    const std::vector<char> body(response.body.begin(), response.body.end());
    std::string text;
    TramsformJsonData(&body, text, kMostReplyLength);
    Json::Value root;
    if (!parseReply(text, root) || !root.isObject())
        return;

    // A reply of another shape than the service's is ignored as a whole.
    const Json::Value& error = root["error"];
    // Asked for a number beyond 64 bits, the library throws: such an error is of another shape too.
    if (!error.isInt64())
        return;
    if (error.asInt64() != 0)
    {
        m_bOfferCompleted |= error.asInt64() == kOfferTaken || error.asInt64() == kOfferClosed;
        return;
    }
    const Json::Value& offer = root["result"];
    if (!offer.isObject())
        return;
    ExtensionData& data = m_extensionData;
    const std::pair<const char*, std::string*> fields[] = {{"id", &data.strId},
                                                           {"title", &data.strTitle},
                                                           {"content", &data.strContent},
                                                           {"img", &data.strImg},
                                                           {"points", &data.strPoints},
                                                           {"point_name", &data.strPointName},
                                                           {"target_app_sign", &data.strTargetAppSign},
                                                           {"click_url", &data.strClickUrl}};
    for (const auto& [name, field] : fields)
    {
        if (const Json::Value& value = offer[name]; !value.isNull() && !value.isString())
            return;
    }
    const Json::Value& picture = offer["img"];
    const Json::Value& link = offer["click_url"];
    if ((picture.isString() && !isWebAddress(picture.asString())) || (link.isString() && !isStoreLink(link.asString())))
        return;
    for (const auto& [name, field] : fields)
    {
        if (const Json::Value& value = offer[name]; value.isString())
            *field = value.asString();
    }

    OpenUrl::checkApkExist(data.strTargetAppSign.c_str());
    if (data.strImg.empty())
        return;
    engine::HttpRequest request;
    request.url = data.strImg;
    request.onComplete = [this](const engine::HttpResponse& reply) { onGetPicRequestCompleted(reply); };
    engine::HttpClient::shared().send(std::move(request));
}

int LinkExtensionUI::checkPicFormat(const std::string& url)
{
    const auto has = [&url](const char* part) { return url.find(part) != std::string::npos; };
    if (has(".jpg") || has(".jpeg"))
        return static_cast<int>(engine::PictureFormat::Jpeg);
    if (has(".png") || has(".PNG"))
        return static_cast<int>(engine::PictureFormat::Png);
    if (has(".tiff") || has(".TIFF"))
        return static_cast<int>(engine::PictureFormat::Tiff);
    if (has(".webp") || has(".WEBP"))
        return static_cast<int>(engine::PictureFormat::WebP);
    return static_cast<int>(engine::PictureFormat::Sniffed);
}

void LinkExtensionUI::onGetPicRequestCompleted(const engine::HttpResponse& response)
{
    if (!response.succeeded || response.body.empty())
        return;
    const auto format = static_cast<engine::PictureFormat>(checkPicFormat(m_extensionData.strImg));
    std::optional<engine::Image> image = engine::Image::decode(response.body, format);
    // The decoder knows no name, so a refused download is named here, as a refused file is by its reader.
    if (!image)
        engine::logError("cannot read the picture %s", m_extensionData.strImg.c_str());
    // A picture that does not decode is no offer to show.
    engine::Texture* texture =
        image ? engine::TextureCache::shared().addImage(std::move(*image), m_extensionData.strImg) : nullptr;
    if (!texture)
        return;
    _keepPicture(texture);
    m_bPicLoaded = true;
}

void LinkExtensionUI::_keepPicture(engine::Texture* texture)
{
    m_pLinkTexture = texture;
}

void LinkExtensionUI::_forgetUpgradeCallback()
{
    if (CCityBuildManager* city = ownCity())
        city->UnRegisterBuildUpgradeDoneCallback(this);
}

bool LinkExtensionUI::onTimeUp(unsigned)
{
    if (m_bOfferCompleted)
        SSTimer::sharedInstance()->UnRegListener(this);
    if (m_bApkExist || m_nTodayShowTimes >= kMostShowsADay || m_bStopShow || ms_bCurrAppWasShow)
    {
        _forgetUpgradeCallback();
        return true;
    }
    if (m_bNeedRegUpgrade && GameLogic::singleton()->GetState() == E_Game_State::OwnCity)
    {
        if (CCityBuildManager* city = ownCity())
        {
            city->RegisterBuildUpgradeDoneCallback(this, [this](int index) { onCityCenterUpgreadeEnd(index); });
            m_bNeedRegUpgrade = false;
        }
    }
    if (!m_bPicLoaded || isBattleUnderWay())
        return false;

    // An offer completed since its picture came shows nothing here, but the show is still counted and saved.
    showUI(false);
    m_bPicLoaded = false;
    ++m_nTodayShowTimes;
    ms_bCurrAppWasShow = true;
    if (const std::string now = today(); !now.empty())
        m_strShowTimes = now;
    GameLogic::singleton()->saveDataLocalFile();
    return false;
}

void LinkExtensionUI::onCityCenterUpgreadeEnd(int buildingIndex)
{
    const CCityBuildManager* city = ownCity();
    const BuildConfigLV* level = city ? levelOf(*city, buildingIndex) : nullptr;
    const auto [type, minimum] = CGlobalConfig::singleton()->geDefaultValue()->linkMainLv;
    if (level && level->building && level->building->id == type && level->level >= minimum)
        onRespViewLink(nullptr);
}

void LinkExtensionUI::showUI(bool immediately)
{
    if (!m_bOfferCompleted)
        CUIDialogManager::showUI(immediately);
}

void LinkExtensionUI::bindController(UIMembers& members)
{
    members.onTap(closeButtonOrSay(members, "m_pCloseButton"), [this] { onCloseBtnClicked(); });
    members.onTap("m_pBtnDownload", [this] { onDownloadButtonClicked(); });
    s_strTextTitle = members["m_pTextTitle"].ownKey();
    members.localise({"m_pTextBtnDownload"});
}

void LinkExtensionUI::initData()
{
    member("m_pTextTitle").format(m_extensionData.strTitle);
    auto* icon = members().find<engine::Sprite>("m_pTextLinkIcon");
    if (!m_pLinkTexture || !icon)
        return;
    if (engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(m_pLinkTexture))
        icon->setDisplayFrame(frame);
    m_pLinkTexture.reset();
}

void LinkExtensionUI::onDownloadButtonClicked()
{
    OpenUrl::open_url(m_extensionData.strClickUrl.c_str());
    closeUI(false);
    MessageWriter(MsgId::QuestActionDone, 12).u32(8, kDownloadReport).send();
}

void LinkExtensionUI::onClose()
{
    m_pLinkTexture.reset();
}

void LinkExtensionUI::onReload()
{
    m_strShowTimes.clear();
    m_nTodayShowTimes = 0;
    m_bApkExist = false;
    m_bPicLoaded = false;
    m_bStopShow = false;
    _forgetUpgradeCallback();
    m_bNeedRegUpgrade = true;
}
