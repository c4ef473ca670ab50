// The picture and name of each reward that is not an item: the resources and currencies (ui_common_icon.xml).
#pragma once

#include <map>
#include <string>

struct AttributeData
{
    int id = 0;
    std::string tid;
    std::string icon;
};

class UICommonIconConfig
{
public:
    static UICommonIconConfig* singleton();
    void loadUICommonIconConfig();

    const AttributeData* getUIIconByID(int id) const;

private:
    std::map<int, AttributeData> m_icons;
};
