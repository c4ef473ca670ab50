// Asks the Java side for the browser, the offer walls, Facebook, Google and the support mail. No call returns a value:
// answers arrive later, through entries/AccountEntries.cpp.
#pragma once

#include <string>

class OpenUrl
{
public:
    static void open_url(const char* url);
    static void postBackMessage();

    static void open_TapjoyOffice();
    static void open_MetapsOffer();
    static void open_CoinLet();
    static void openSponsorpayOfferWall(const char* text);

    // Starts the Facebook login.
    static void getFBSession();
    static void faceBookInviteRequest(const char* text);
    static void getFacebookFriends(const char* text);

    static void getGoogleAccountsInfo();
    static void getGoogleToken(const char* account);

    static void setClipboard(const std::string& text);
    static void checkApkExist(const char* package);
    static void getDeviceInfo();
    static void sendMailForQuv(const char* first, const char* second, const char* third);
};
