#include "core/NotBuilt.h"
#include "screens/activity/LinkExtensionUI.h"

void LinkExtensionUI::setDeviceInfo(const std::string&, const std::string&, const std::string&)
{
    NOT_BUILT();
}

void LinkExtensionUI::checkApkExist(bool)
{
    NOT_BUILT();
}

void LinkExtensionUI::onRespViewLink(const char*)
{
    NOT_BUILT();
}
