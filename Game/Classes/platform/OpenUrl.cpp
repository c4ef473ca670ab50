/*
 * Forwards each request as one call by name to a Java class: the browser class for opening pages
 * and for the back message, the activity class for the rest. Nothing is kept here between calls,
 * and nothing is reported back to the caller.
 */
#include "platform/OpenUrl.h"

#include "platform/PackageClasses.h"

void OpenUrl::open_url(const char* url)
{
    packageClass(kBrowserClass).call("openUrl", {url});
}

void OpenUrl::postBackMessage()
{
    // CGetActive comes here after its delay, so a burst of back presses posts one message.
    packageClass(kBrowserClass).call("postMessageBack");
}

void OpenUrl::open_TapjoyOffice()
{
    packageClass(kActivityClass).call("tapjoyOfficeShow");
}

void OpenUrl::open_MetapsOffer()
{
    packageClass(kActivityClass).call("metapsOfferShow");
}

void OpenUrl::open_CoinLet()
{
    packageClass(kActivityClass).call("showQuvCoinlet");
}

void OpenUrl::openSponsorpayOfferWall(const char* text)
{
    // Null is dropped without a sign to the caller, while an empty text still goes to Java. The
    // other calls that test their argument do the same.
    if (text)
        packageClass(kActivityClass).call("openSponsorpayOfferWall", {text});
}

void OpenUrl::getFBSession()
{
    packageClass(kActivityClass).call("facebookLogin");
}

void OpenUrl::faceBookInviteRequest(const char* text)
{
    packageClass(kActivityClass).call("facebookRequest", {text});
}

void OpenUrl::getFacebookFriends(const char* text)
{
    if (text)
        packageClass(kActivityClass).call("facebookFriends", {text});
}

void OpenUrl::getGoogleAccountsInfo()
{
    packageClass(kActivityClass).call("getGoogleAccountsInfo");
}

void OpenUrl::getGoogleToken(const char* account)
{
    if (account)
        packageClass(kActivityClass).call("getGoogleToken", {account});
}

void OpenUrl::setClipboard(const std::string& text)
{
    // A std::string cannot be null, so this needs no test like its neighbours.
    packageClass(kActivityClass).call("setClipboard", {text});
}

void OpenUrl::checkApkExist(const char* package)
{
    if (package)
        packageClass(kActivityClass).call("checkApkExist", {package});
}

void OpenUrl::getDeviceInfo()
{
    packageClass(kActivityClass).call("getDiviceInfo");
}

void OpenUrl::sendMailForQuv(const char* first, const char* second, const char* third)
{
    // One missing part drops the whole mail; Java is not called with two of the three.
    if (first && second && third)
        packageClass(kActivityClass).call("sendMailForQuv", {first, second, third});
}
