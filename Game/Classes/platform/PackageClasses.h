// The Java classes of the app's own package that the client calls.
#pragma once

#include "Engine/io/JavaClass.h"
#include "platform/DeviceID.h"

// These are names without their package, so they must go through packageClass(); given straight to
// JavaClass they would lack the path.
inline constexpr const char* kActivityClass = "col";
inline constexpr const char* kBrowserClass = "url";
inline constexpr const char* kIdentifierClass = "identifier";
inline constexpr const char* kPaymentClass = "payV2";
inline constexpr const char* kPublisherClass = "qozTool";
inline constexpr const char* kUtilityClass = "CommonUtility";
inline constexpr const char* kWebViewClass = "gem_webview";

inline engine::JavaClass packageClass(const char* name)
{
    // The path already ends in a slash, so the name is simply appended.
    return engine::JavaClass(std::string(DeviceID::getJniPackPath()) + name);
}
