/*
 * Fills a horizontally scrolling table whose cells are columns of hero tiles, and sums up what
 * refilling short troops would cost. On opening, one tile is measured to learn how many rows fit
 * in a column, and only then is the table loaded, because the column count and the tile positions
 * both rest on that number. A hero's place in heroOrder() gives its column by division by the rows
 * and its slot by the remainder, both when columns are filled and when a tile is looked up. A hero
 * change reloads the table and the summary, a soldier change the summary alone.
 */
#include "screens/hero/HeroStorageUI.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "city/dialogs/ReAllForceUI.h"
#include "data/hero/SoldierConfigManager.h"
#include "data/items/UICommonIconConfig.h"
#include "data/settings/CGlobalConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/HeroStorageCell.h"
#include "screens/hero/handbook/HeroPictorialUI.h"
#include "screens/recruit/RecruitUI.h"
#include "screens/shop/ShopUI.h"
#include "ui/TipUIMgr.h"
#include "ui/widgets/CUIButton.h"

#include <algorithm>
#include <iterator>

namespace
{
HeroDataManager& heroes()
{
    return *HeroDataManager::singleton();
}
} // namespace

HeroStorageUI::~HeroStorageUI()
{
    // The registered callbacks capture this dialog, so none may outlive it, even when it is
    // destroyed without onClose having run.
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

std::vector<int> HeroStorageUI::heroOrder()
{
    // The first list is copied and the other two are appended to the copy. getController relies on
    // this order when it turns an owned hero into a place in the table.
    std::vector<int> order = heroes().getReadinessHeroIDList();
    std::ranges::copy(heroes().getActiveHeroIDList(), std::back_inserter(order));
    std::ranges::copy(heroes().getPreparationHeroIDList(), std::back_inserter(order));
    return order;
}

void HeroStorageUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    members.onTap("m_pBtnHeroRecruit", [this] {
        RecruitUI::singleton()->showUI(false);
        closeUI(false);
    });
    members.onTap("m_pBtnAddArmy", [this] { onTreanSoldierButtonClicked(); });
    members.onTap("m_pBtnHeroHandBook", [this] {
        HeroPictorialUI::singleton()->showUI(false);
        closeUI(false);
    });
    // Cleared first, so that a layout without the holder leaves no table of an earlier binding
    // behind. The users of m_table test it for null.
    m_table = nullptr;
    if (engine::Node* holder = members.find("m_pListViewHero"))
    {
        m_table = CUITableView::create(this, holder->getContentSize());
        holder->addChild(m_table);
        m_table->setDirection(CUIScrollView::Direction::Horizontal);
        m_table->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
        m_table->setPosition({0, 0});
    }
    members.localise({"m_pTextTitle", "m_pTextAddArmy", "m_pTextHeroRecruit", "m_pTextHeroHandBook"});
}

void HeroStorageUI::initData()
{
    heroes().registerHeroDataChangedListener(
        {.owner = this,
         .onHero = [this](const ClientHeroInfo* hero) { onHeroDataChanged(hero); },
         .onSoldier = [this](int heroId, const SoldierInfo* soldier) { onSoldierDataChanged(heroId, soldier); }});
    m_isSoldierShort = false;
    _checkHeroNeedTreanSoldier();

    if (const engine::Node* holder = members().find("m_pListViewHero"))
        m_columnSize = holder->getContentSize();
    // The probe gets no parent and no known hero; it only lends its size. When it cannot be
    // created, the width and the row count keep their earlier values.
    if (const HeroStorageCell* probe = HeroStorageCell::createHeroStorageCell(nullptr, -1, HeroStorageCell::kStorage))
    {
        const engine::Size& tile = probe->getContentSize();
        m_columnSize.width = tile.width;
        // Only whole tiles count: a list 500 high with tiles 120 high gives 4 rows. A tile without
        // height gives 0 rows, which numberOfCellsInTableView answers with an empty table.
        m_rowsPerColumn = tile.height > 0 ? static_cast<int>(m_columnSize.height / tile.height) : 0;
    }
    // Must follow the measuring above, since the reload asks for the column size and the number of
    // columns.
    if (m_table)
        m_table->reloadData();
}

void HeroStorageUI::onClose()
{
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
    m_table = nullptr;
}

unsigned HeroStorageUI::numberOfCellsInTableView(CUITableView*)
{
    const size_t heroCount = heroes().getReadinessHeroList().size() + heroes().getActiveHeroList().size() +
                             heroes().getPreparationHeroList().size();
    // A list lower than one tile holds no column at all.
    if (m_rowsPerColumn <= 0)
        return 0;
    const auto rows = static_cast<size_t>(m_rowsPerColumn);
    // Rounds up, so that a partly filled last column is counted: 10 heroes in rows of 4 give (10 +
    // 3) / 4 = 3 columns.
    return static_cast<unsigned>((heroCount + rows - 1) / rows);
}

CUITableViewCell* HeroStorageUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    // A dequeued column may still carry the tiles of another index. They are found again by their
    // slot tag and given new heroes, so a tile is created only for a slot that has none.
    CUITableViewCell* column = table->dequeueCell();
    if (!column)
        column = CUITableViewCell::create();
    const std::vector<int> order = heroOrder();
    if (order.empty() || m_rowsPerColumn <= 0)
        return column;

    // A reused column can hold more tiles than there are heroes left for it. The surplus is
    // hidden, not removed, so that it can serve again; _tileTarget skips hidden tiles.
    const auto hideFrom = [column, this](int firstSlot) {
        for (int slot = firstSlot; slot < m_rowsPerColumn; ++slot)
        {
            if (engine::Node* tile = column->getChildByTag(slot))
                tile->setVisible(false);
        }
    };
    // With 4 rows, column 2 starts at place 8. Of 10 heroes it takes those at places 8 and 9, the
    // loop ends with slot at 2, and slots 2 and 3 are hidden.
    const size_t first = static_cast<size_t>(index) * static_cast<size_t>(m_rowsPerColumn);
    int slot = 0;
    for (; slot < m_rowsPerColumn && first + static_cast<size_t>(slot) < order.size(); ++slot)
    {
        auto* tile = dynamic_cast<HeroStorageCell*>(column->getChildByTag(slot));
        if (!tile)
        {
            tile = HeroStorageCell::createHeroStorageCell(nullptr, -1, HeroStorageCell::kStorage);
            if (!tile)
                continue;
            tile->putInColumn(column, slot, m_rowsPerColumn, m_columnSize);
        }
        tile->setHeroID(order[first + static_cast<size_t>(slot)]);
        tile->setVisible(true);
    }
    hideFrom(slot);
    return column;
}

void HeroStorageUI::_checkHeroNeedTreanSoldier()
{
    m_isSoldierShort = false;
    m_trainPrice = 0;
    m_trainResourceType = 0;
    for (const auto& [id, hero] : heroes().getActiveHeroList())
    {
        const SoldierInfo* soldier = hero->getActiveSoldier();
        const SoldierConfigLV* level = soldier ? soldier->getCurrentLvSoldierConfig() : nullptr;
        if (!level)
            continue;
        // Noted before the shortage test, so that a currency is known even when no troop is short.
        m_trainResourceType = level->build.first;
        const int missing = hero->getActiviteSoldierMaxCount() - soldier->getSoldierCount();
        // A troop already in training adds neither to the price nor to the shortage, however many
        // soldiers it lacks.
        if (missing > 0 && !soldier->isTrain())
        {
            // The product is widened before it is taken, so a large troop cannot overflow an int.
            // 30 missing soldiers at 200 each add 6000.
            m_trainPrice += static_cast<long long>(missing) * level->build.second;
            m_isSoldierShort = true;
        }
    }

    CUIButton::setGray(!m_isSoldierShort, member("m_pBtnAddArmy").node());
    // Only a sprite icon and a bitmap-font price are the summary's: a node of another kind keeps what its layout gave
    // it.
    const Widget icon = member("m_pImgIcon").ofKind<engine::Sprite>().setVisible(m_isSoldierShort);
    const Widget price = member("m_pTextStrategycost").ofKind<engine::LabelBMFont>().setVisible(m_isSoldierShort);
    if (const AttributeData* currency = UICommonIconConfig::singleton()->getUIIconByID(m_trainResourceType))
        icon.setPicture(currency->icon);
    price.format(m_trainPrice).warnIf(GetMainPlayer()->getPlayerResourceByType(m_trainResourceType) < m_trainPrice);
}

// A change that arrives while the list is hidden is dropped, because initData reads everything
// again at the next opening.
void HeroStorageUI::onHeroDataChanged(const ClientHeroInfo* hero)
{
    if (!hero || !isVisible())
        return;
    if (m_table)
    {
        const engine::Size oldSize = m_table->getContentSize();
        const engine::Point offset = m_table->getContentOffset();
        m_table->reloadData();
        // The list grows or shrinks at its right end; the columns in view stay where they were.
        if (oldSize.width != 0 || oldSize.height != 0)
            m_table->setContentOffset({offset.x + oldSize.width - m_table->getContentSize().width, offset.y}, false);
    }
    _checkHeroNeedTreanSoldier();
}

// The price is a total over the owned heroes, so it is counted anew whichever troop changed, and
// the arguments are not needed.
void HeroStorageUI::onSoldierDataChanged(int, const SoldierInfo*)
{
    _checkHeroNeedTreanSoldier();
}

void HeroStorageUI::onTreanSoldierButtonClicked()
{
    if (!m_isSoldierShort)
        return TipUIMgr::singleton()->showSystemTip("h_bag_soldier_err");
    ReAllForceUI::singleton()->showUI(false);
    ReAllForceUI::singleton()->setShowType(EShowCellType::AllSoldiers);
}

// A confirmed purchase sends the order, and a lack of gems closes this dialog. With another result
// the list stays as it is.
void HeroStorageUI::onRestoreVPButtonClicked()
{
    ShopUI::showBuyGemUI(CGlobalConfig::singleton()->getReplyForceGem(), localised("o_force_buy_title"),
                         localised("o_force_buy_text"), [this](ShopUI::eBuyResourceResult result) {
                             if (result == ShopUI::eBuyResourceResult::Confirmed)
                                 MessageWriter(MsgId::BuyForce).send();
                             else if (result == ShopUI::eBuyResourceResult::ShortOfGems)
                                 closeUI(false);
                         });
}

bool HeroStorageUI::_tileTarget(int place, engine::Node*& node, engine::Node*& parent, float& x, float& y) const
{
    // Rows of 0 would divide by zero below, and a negative place would turn into a huge column
    // index in the cast. On false the output arguments are left untouched.
    if (!m_table || m_rowsPerColumn <= 0 || place < 0)
        return false;
    // With 4 rows, place 9 is slot 1 of column 2.
    const CUITableViewCell* column = m_table->cellAtIndex(static_cast<unsigned>(place / m_rowsPerColumn));
    const engine::Node* tile = column ? column->getChildByTag(place % m_rowsPerColumn) : nullptr;
    if (!tile || !tile->isVisible())
        return false;
    const engine::Size& size = tile->getContentSize();
    // The tile's centre goes through world space into the container's space, so the nodes between
    // them need not be known. The container is then returned as both node and parent, which makes
    // x and y coordinates within it.
    const engine::Point world = tile->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::Node* container = m_table->getContainer();
    const engine::Point point = container->convertToNodeSpace(world);
    node = parent = container;
    x = point.x;
    y = point.y;
    return true;
}

bool HeroStorageUI::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                                  float& y)
{
    // A null name counts as an empty one. A "cell" that is not in view falls through to the base
    // class.
    const std::string_view wanted = name ? name : "";
    if (wanted == "cell" && _tileTarget(index, node, parent, x, y))
        return true;
    if (wanted == "cell_lv")
    {
        const std::vector<int>& owned = heroes().getActiveHeroIDList();
        const auto found = std::ranges::find_if(owned, [index](int id) {
            const ClientHeroInfo* hero = heroes().getHeroInfoByID(id);
            return hero && hero->getCurrentLv() == index;
        });
        if (found == owned.end())
            return false;
        // The owned heroes follow the summonable ones: with 3 summonable heroes, the second owned
        // one is at place 3 + 1 = 4.
        const auto place = static_cast<int>(heroes().getReadinessHeroIDList().size() + (found - owned.begin()));
        if (_tileTarget(place, node, parent, x, y))
            return true;
    }
    return CUIDialogManager::getController(node, parent, name, index, x, y);
}
