/*
 * Listeners enrol themselves with the shared environment, which passes a reload on to them.
 */
#include "core/CSystemEnvironment.h"

#include "platform/DeviceID.h"

ISystemEvent::ISystemEvent()
{
    CSystemEnvironment::singleton()->RegListener(this);
}

ISystemEvent::~ISystemEvent()
{
    CSystemEnvironment::singleton()->UnRegListener(this);
}

void CSystemEnvironment::onReload()
{
    notifyListeners(&ISystemEvent::onReload);
}

const std::string& CSystemEnvironment::getDeviceID()
{
    if (m_deviceId.empty())
    {
        // A null id leaves the member empty, so the next call asks again.
        if (const char* id = DeviceID::getDeviceID())
            m_deviceId = id;
    }
    return m_deviceId;
}
