#include "core/NotBuilt.h"
#include "screens/activity/AchievementUI.h"
#include "screens/activity/ActivityUI.h"
#include "screens/activity/LinkExtensionUI.h"
#include "screens/activity/SceneActivityUI.h"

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

bool LinkExtensionUI::IsOfferCompleted() const
{
    NOT_BUILT();
    return false;
}

void ActivityUI::refresh()
{
    NOT_BUILT();
}

bool ActivityUI::isSignedToday() const
{
    NOT_BUILT();
    return false;
}

void AchievementUI::refresh()
{
    NOT_BUILT();
}

void ActivityUI::showUI(bool)
{
    NOT_BUILT();
}

void AchievementUI::showUI(bool)
{
    NOT_BUILT();
}

void SceneActivityUI::showUI(IMap*)
{
    NOT_BUILT();
}
