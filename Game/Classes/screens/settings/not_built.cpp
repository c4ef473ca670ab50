#include "core/NotBuilt.h"
#include "screens/settings/GoogleAccountUI.h"

void GoogleAccountUI::setAccountInfos(const std::string&)
{
    NOT_BUILT();
}
