// The pop-up that offers another app for download. Each entry into the own city asks a web service for the offer and
// fetches its picture; a timer then shows the pop-up once the picture is here: at most once a run and twice a day,
// only while the server list allows it, the city centre is high enough, no battle is under way and the app is not
// installed. "data.tmp" keeps the day and the count of its shows.
#pragma once

#include "Engine/base/Ref.h"
#include "core/CSystemEnvironment.h"
#include "core/SSTimer.h"
#include "ui/dialog/UIDialog.h"

#include <string>

namespace engine
{
struct HttpResponse;
class Texture;
} // namespace engine

class LinkExtensionUI : public UIDialog<LinkExtensionUI>, public ISystemEvent, public ISSTimerListener
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/link.ccbi";
    static constexpr int kMostShowsADay = 2;
    static constexpr int kTickMs = 500;

    // What the request tells the service, and the last offer.
    struct ExtensionData
    {
        std::string strDeviceInfo1;
        std::string strDeviceInfo2;
        std::string strDeviceInfo3;
        std::string strUserId;
        std::string strPlatform;
        std::string strImg;
        std::string strId;
        std::string strTitle;
        std::string strContent;
        std::string strClickUrl;
        std::string strTargetAppSign;
        std::string strPoints;
        std::string strPointName;
    };

    // Starts the timer and asks the Java side for the device's texts.
    LinkExtensionUI();
    ~LinkExtensionUI() override;

    // Answers of the Java side.
    void setDeviceInfo(const std::string& first, const std::string& second, const std::string& third);
    void checkApkExist(bool installed);

    // Asks for the offer, when it may be shown at all; null when the own city is entered.
    void onRespViewLink(const char* frame);
    void onCityCenterUpgreadeEnd(int buildingIndex);
    void onDownloadButtonClicked();

    // The picture format that the address names: 0 JPEG, 1 PNG, 2 TIFF, 3 WebP, or 8 for "tell by the bytes".
    static int checkPicFormat(const std::string& url);

    // The date of the last show and the count of that day, for "data.tmp": first the date, then the count.
    void setShowTimes(const char* date);
    const std::string& getShowTimes() const { return m_strShowTimes; }
    void setTodayShowTimes(int count) { m_nTodayShowTimes = count; }
    int getTodayShowTimes() const { return m_nTodayShowTimes; }

    bool IsOfferCompleted() const { return m_bOfferCompleted; }
    const ExtensionData& getExtensionData() const { return m_extensionData; }

    // Refuses while the offer is completed.
    void showUI(bool immediately) override;
    void onReload() override;
    bool onTimeUp(unsigned lateMs) override;

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void onGetPicRequestCompleted(const engine::HttpResponse& response);
    void _keepPicture(engine::Texture* texture);
    void _forgetUpgradeCallback();
    bool _isCityCentreTooLow() const;

    static inline bool ms_bCurrAppWasShow = false;
    static inline std::string s_strTextTitle;

    ExtensionData m_extensionData;
    std::string m_strShowTimes;
    int m_nTodayShowTimes = 0;
    bool m_bApkExist = false;
    bool m_bPicLoaded = false;
    bool m_bStopShow = false;
    bool m_bNewDay = true;
    bool m_bNeedRegUpgrade = true;
    bool m_bOfferCompleted = false;
    engine::Ref<engine::Texture> m_pLinkTexture;
};
