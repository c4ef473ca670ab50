#include "screens/bag/ItemCellUI.h"

#include "data/items/ItemConfigMgr.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/heroes/HeroDataManager.h"
#include "ui/layout/Widget.h"

void ItemCellUI::setItemQuality(engine::Node* frame, int itemId, const char* picture)
{
    const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(itemId);
    if (!frame || !picture || !item)
        return;
    if (item->type != ItemConfig::HeroShard)
    {
        Widget(frame).setPicture(picture);
        return;
    }

    HeroDataManager* heroes = HeroDataManager::singleton();
    if (const ClientHeroInfo* hero = heroes->getHeroInfoByID(heroes->getHeroIDByHeroClipItemID(itemId)))
        ClientGlobalManager::singleton()->setHeroQuality({.heroType = hero->getHeroType(), .icon = frame});
}
