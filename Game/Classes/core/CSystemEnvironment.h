// The device id, and the register of the data managers that reset themselves when the game reloads for a new login.
#pragma once

#include "core/ChaSingleton.h"
#include "core/VectorRegister.h"

#include <string>

// Registered from construction to destruction.
class ISystemEvent
{
public:
    ISystemEvent();
    ISystemEvent(const ISystemEvent&) = delete;
    ISystemEvent& operator=(const ISystemEvent&) = delete;
    virtual ~ISystemEvent();

    virtual void onReload() = 0;
};

class CSystemEnvironment : public VectorRegister<ISystemEvent>, public ChaSingleton<CSystemEnvironment>
{
public:
    void onReload();

    // Empty while the host has no id to give.
    const std::string& getDeviceID();

private:
    std::string m_deviceId;
};
