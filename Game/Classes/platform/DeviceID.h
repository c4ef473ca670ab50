// What the Java side knows about the device, and the login of the regional publisher. For the main thread only.
#pragma once

class DeviceID
{
public:
    static const char* getJniPackPath();

    // These three are asked for until they are not empty, and then kept. The id is null when Java gives no answer.
    static const char* getDeviceID();
    // Without spaces, as it goes into URLs.
    static const char* getDeviceInfo();
    static const char* getPackVersion();

    // Valid until the next call.
    static const char* getConnectState();
    static bool isSupportCurrentDevice();
    static void closeGameActive();

    static void showQozLoginDialog(bool first, bool second);
    static void qozCheckLoginDo();
    static void qozLoginOut();
    static bool isQozLogin();
};
