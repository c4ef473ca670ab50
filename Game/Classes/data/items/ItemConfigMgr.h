// Every item (item.xml), the contents of boxes (box.xml) and a new player's items (player_init.xml).
#pragma once

#include "data/TableTypes.h"

#include <map>
#include <string>
#include <vector>

struct ItemConfig
{
    // The values of `type`.
    enum Type
    {
        SoldierShard = 0,
        HeroExp = 1,
        Box = 2,
        SkillExp = 3,
        HeroShard = 4,
    };

    int id = 0;
    int showType = 0; // the bag's tab
    int type = 0;
    int value = 0;
    bool use = false;
    std::string nameId;
    std::string depictId;
    std::string iconFile;
    NumberValue sale; // currency, price
    int clanDonate = 0;
    int quickBuy = 0; // gem price of one
    int para1 = 0;
    int order = 0;
};

struct BoxConfig
{
    std::vector<NumberValue> drops;
    std::vector<int> attributeIds;
    std::vector<NumberValue> attributeValues; // one for each id
};

class ItemConfigMgr
{
public:
    static ItemConfigMgr* singleton();
    void init();

    const ItemConfig* getItemConfig(int id) const;
    const BoxConfig* getBoxConfig(int id) const;
    const std::vector<NumberValue>& getInitItem() const { return m_initItems; }

private:
    bool loadItemConfig();
    bool loadBoxConfig();
    void loadItemPlayerInit();

    std::map<int, ItemConfig> m_items;
    std::map<int, BoxConfig> m_boxes;
    std::vector<NumberValue> m_initItems;
};
