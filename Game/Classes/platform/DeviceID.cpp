/*
 * Fetches device facts from the app's Java classes and passes the publisher login's calls on to
 * them. The text getters keep their answers in function-level statics, so the pointers they return
 * outlive the call and must not be freed by callers. isSupportCurrentDevice() builds on
 * getDeviceInfo() and so works on the text without spaces.
 */
#include "platform/DeviceID.h"

#include "platform/PackageClasses.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace
{
// Looked for in a text whose spaces are gone, so an entry with a space in it would never match.
constexpr std::array<std::string_view, 3> kUnsupportedModels = {"GT-S5360", "GT-S5830", "GT-S5300"};

std::string askBytes(const char* className, const char* method)
{
    // No answer becomes an empty text, which the getters that keep their text take as a reason to
    // ask again.
    return packageClass(className).callForBytes(method).value_or("");
}
} // namespace

const char* DeviceID::getJniPackPath()
{
    return "com/quv/android/brindlecourts/";
}

const char* DeviceID::getDeviceID()
{
    // The optional keeps no answer, returned as null, apart from an empty one, returned as "".
    static std::optional<std::string> s_sDevID;
    // An id that is not empty is never replaced, so pointers to it stay valid.
    if (!s_sDevID || s_sDevID->empty())
        s_sDevID = packageClass(kIdentifierClass).callForString("getDeviceID");
    return s_sDevID ? s_sDevID->c_str() : nullptr;
}

const char* DeviceID::getDeviceInfo()
{
    static std::string s_sDevInfo;
    if (s_sDevInfo.empty())
    {
        s_sDevInfo = askBytes(kActivityClass, "getDeviceInfo");
        std::erase(s_sDevInfo, ' ');
    }
    return s_sDevInfo.c_str();
}

const char* DeviceID::getPackVersion()
{
    static std::string s_spathVersion;
    if (s_spathVersion.empty())
        s_spathVersion = askBytes(kUtilityClass, "getVersion");
    return s_spathVersion.c_str();
}

const char* DeviceID::getConnectState()
{
    static std::string s_sConnectState;
    // Asked anew on every call, since the state of the connection can change while the game runs.
    s_sConnectState = askBytes(kUtilityClass, "getConnectState");
    return s_sConnectState.c_str();
}

bool DeviceID::isSupportCurrentDevice()
{
    const std::string_view info = getDeviceInfo();
    // A match anywhere in the text counts, so "GT-S5360L" is refused along with "GT-S5360". An
    // empty text matches nothing, so the device counts as supported when Java gives no answer.
    return std::ranges::none_of(kUnsupportedModels,
                                [info](std::string_view model) { return info.find(model) != std::string_view::npos; });
}

void DeviceID::closeGameActive()
{
    packageClass(kActivityClass).call("closeGameActive");
}

void DeviceID::showQozLoginDialog(bool first, bool second)
{
    packageClass(kPublisherClass).call("showRuskalLoginThread", {first ? "1" : "0", second ? "1" : "0"});
}

void DeviceID::qozCheckLoginDo()
{
    packageClass(kPublisherClass).call("checkRuskalLoginThread");
}

void DeviceID::qozLoginOut()
{
    packageClass(kPublisherClass).call("ruskalLogout");
}

bool DeviceID::isQozLogin()
{
    // Only the exact text "1" means logged in; no answer reads as logged out.
    return askBytes(kPublisherClass, "isRuskalLogin") == "1";
}
