/*
 * Defines two screen methods whose bodies do nothing but invoke NOT_BUILT.
 */
#include "core/NotBuilt.h"
#include "screens/settings/GoogleAccountUI.h"
#include "screens/settings/SystemSettingUI.h"

void GoogleAccountUI::setAccountInfos(const std::string&)
{
    NOT_BUILT();
}

void SystemSettingUI::showUI(bool)
{
    NOT_BUILT();
}
