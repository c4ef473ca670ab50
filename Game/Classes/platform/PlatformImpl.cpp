/*
 * Sends each operation as a call by name to a single Java helper class, which is not in the app's
 * own package and so does not go through packageClass(). Text questions share askText(), which
 * turns a missing answer into an empty string. Nothing is cached: every question goes to Java
 * again, and the caller owns the string it gets.
 */
#include "platform/PlatformImpl.h"

#include "Engine/io/JavaClass.h"

namespace
{
engine::JavaClass invokeHelper()
{
    return engine::JavaClass("com/InvokeHelper");
}

std::string askText(const char* method)
{
    // Callers cannot tell a missing answer from an empty one.
    return invokeHelper().callForString(method).value_or("");
}
} // namespace

PlatformImpl* PlatformImpl::getInstance()
{
    // Made at the first call and never deleted, so it can still be used while other statics are
    // destroyed at exit. The language lets only one thread make it.
    static auto* instance = new PlatformImpl;
    return instance;
}

void PlatformImpl::OpenGrowserSkip(const char* url)
{
    invokeHelper().call("openBrowserSkip", {url});
}

void PlatformImpl::BrowserToJump(const char* url)
{
    invokeHelper().call("browserToJump", {url});
}

void PlatformImpl::BrowerToMarket(const char* storePage)
{
    invokeHelper().call("browserToGoogleMarket", {storePage});
}

void PlatformImpl::TapjoyLink(const char* link)
{
    invokeHelper().call("tapjoyLink", {link});
}

void PlatformImpl::BuyItem(const char* first, const char* second)
{
    invokeHelper().call("buyItem", {first, second});
}

void PlatformImpl::InviteFriend(const char* first, const char* second)
{
    invokeHelper().call("onInviteClicked", {first, second});
}

void PlatformImpl::ExitGame()
{
    invokeHelper().call("ExitGame");
}

std::string PlatformImpl::MobileInfo()
{
    return askText("MobileInfo");
}

std::string PlatformImpl::MobileVersion()
{
    return askText("getMobileVersion");
}

int PlatformImpl::MobileKernelVersion()
{
    return invokeHelper().callForInt("MobileKernelVersion");
}

std::string PlatformImpl::GameVersion()
{
    return askText("GetGameVersion");
}

std::string PlatformImpl::GetMacAddress()
{
    return askText("getMacAddress");
}

void PlatformImpl::RegisterGCM(const char* accountId)
{
    invokeHelper().call("RegisterGCM", {accountId});
}

bool PlatformImpl::IsRegisterGCM()
{
    return invokeHelper().callForBoolean("IsRegisterGCM");
}

void PlatformImpl::UnRegisterGCM()
{
    invokeHelper().call("UnRegisterGCM");
}

std::string PlatformImpl::GMailAccount()
{
    return askText("getGmail");
}

std::string PlatformImpl::GMailToken(const char* account)
{
    // The call only starts the request, so there is no token to return yet; callers must not take
    // the empty text for a failure.
    invokeHelper().call("getToken", {account});
    return {};
}

std::string android_GetDeviceID()
{
    // Asks the helper class, whereas DeviceID::getDeviceID() asks the identifier class and keeps
    // the answer. Do not swap one for the other without checking that both give the same id.
    return askText("getDeviceID");
}

std::string android_GetGuestID()
{
    return askText("getGuest");
}

std::string android_GetKey()
{
    return askText("getKey");
}

void android_getGoogleAccountsInfo()
{
    invokeHelper().call("getGoogleAccountsInfo");
}
