/*
 * Builds a tile from its layout and fills it with the picture, count and frame of one item. The
 * layout has to load before the first setItemID, which writes into its widgets, and binding reads
 * the count label's key before that text is replaced. A tile can be given new ids over and over,
 * and a tap reports the id it holds at that moment. The frame rule is static, so other screens can
 * use it without a tile.
 */
#include "screens/bag/ItemCellUI.h"

#include "core/Log.h"
#include "data/items/ItemConfigMgr.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "ui/layout/Widget.h"
#include "ui/widgets/CUIButton.h"

#include <set>

namespace
{
// Of the ids that the bag lacks, how many are named.
constexpr size_t kMostNamedIds = 1000;
} // namespace

std::string ItemCellUI::m_strCountLabel;

ItemCellUI::ItemCellUI()
{
    setTouchEnabled(true);
}

ItemCellUI::~ItemCellUI()
{
    m_itemId = kUnset;
}

ItemCellUI* ItemCellUI::createItemCell(engine::Node* parent, int itemId)
{
    ItemCellUI* cell = engine::make<ItemCellUI>();
    if (!cell->initialize(parent, itemId))
        return nullptr;
    return cell;
}

bool ItemCellUI::initialize(engine::Node* parent, int itemId)
{
    if (!loadLayoutAtCorner(SC_CCB_FILE_PATH))
        return false;
    setItemID(itemId);
    if (parent)
        parent->addChild(this);
    return true;
}

void ItemCellUI::bindController(UIMembers& members)
{
    if (auto* button = members.find<CUIButton>("m_BtnHeroCell"))
        members.onTap(button, [this] { onItemCellClicked(); });
    // The key has to be taken while the label still holds the layout's own text, as setItemID
    // formats the count with it.
    if (const Widget count = members["m_TextHerolv"].bitmapFontLabel())
        m_strCountLabel = count.ownKey();
}

void ItemCellUI::setItemID(int itemId)
{
    m_itemId = itemId;
    const ClientItemInfo* item = BagManager::singleton()->getClientItemInfoByID(itemId);
    if (!item)
    {
        // Once an id: the bag makes its empty tiles with id 0 at every opening. The first few ids only: the ids come
        // from what the server sends, and a set of every one of them grew with each mail or reward read.
        static auto* const named = new std::set<int>;
        // The size is tested first, so nothing is inserted once 1000 ids are in the set. The line
        // for the 1000th id also says that no more will be named.
        if (named->size() < kMostNamedIds && named->insert(itemId).second)
            LOG_INFO("create item cell failed, item info could not found id: [%d]%s", itemId,
                     named->size() == kMostNamedIds ? ", and any more ids are not named" : "");
        return;
    }
    member("m_ImgHerocellIcon").plainSprite().setPicture(item->config->iconFile);
    member("m_TextHerolv").bitmapFontLabel().setTextKey(m_strCountLabel, item->count);
    setItemQuality(member("m_ImgHerocellBg").node(), itemId, SC_DEFAULT_ITEM_BG_PATH);
}

void ItemCellUI::setItemCellClickedListener(const void* owner, const ClickCallback& callback)
{
    // The owner is only tested for null and never followed as a pointer.
    m_listenerOwner = owner;
    if (owner)
        m_onClick = callback;
}

void ItemCellUI::onItemCellClicked() const
{
    if (m_listenerOwner && m_onClick)
        m_onClick(m_itemId);
}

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

    // The shard's id leads to a hero id, and that to the hero whose type decides the frame. When
    // no hero is found the frame keeps its look.
    HeroDataManager* heroes = HeroDataManager::singleton();
    if (const ClientHeroInfo* hero = heroes->getHeroInfoByID(heroes->getHeroIDByHeroClipItemID(itemId)))
        ClientGlobalManager::singleton()->setHeroQuality({.heroType = hero->getHeroType(), .icon = frame});
}
