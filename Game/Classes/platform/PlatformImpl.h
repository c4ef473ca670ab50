// The facade of the phone's services: device and version texts, the browser, push registration and exit. Each
// operation is one call into the Java side; where that is missing, it does nothing and answers with an empty value.
#pragma once

#include <string>

class PlatformImpl
{
public:
    static PlatformImpl* getInstance();

    void OpenGrowserSkip(const char* url);
    void BrowserToJump(const char* url);
    void BrowerToMarket(const char* storePage);
    void TapjoyLink(const char* link);
    void BuyItem(const char* first, const char* second);
    void InviteFriend(const char* first, const char* second);
    void ExitGame();

    std::string MobileInfo();
    std::string MobileVersion();
    int MobileKernelVersion();
    std::string GameVersion();
    std::string GetMacAddress();

    void RegisterGCM(const char* accountId);
    bool IsRegisterGCM();
    void UnRegisterGCM();

    std::string GMailAccount();
    // Always answers with an empty text: the token arrives later, at AuthManager::GMailToken_CallBack.
    std::string GMailToken(const char* account);

    void SetScoreURL(const char* url) { m_scoreUrl = url ? url : ""; }
    std::string GetScoreURL() const { return m_scoreUrl; }

    // The game makes these calls for editions on other platforms; this one has nothing to do for them.
    void BuyItemThird() {}
    void ThirdLogin() {}
    void SwitchAccount() {}
    void RegGeTui(const char* /*accountId*/) {}
    void SetGameState(int /*state*/) {}
    // Nor for these questions, which nothing here asks.
    const char* GetGameCenterId() const { return nullptr; }
    int ShowBBS() const { return 0; }
    int GetLocalLanguage() const { return -1; }

private:
    std::string m_scoreUrl;
};

std::string android_GetDeviceID();
std::string android_GetGuestID();
std::string android_GetKey();
void android_getGoogleAccountsInfo();
