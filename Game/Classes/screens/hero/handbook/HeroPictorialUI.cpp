/*
 * Shows the heroes of one type at a time in a horizontal list of reused cards, with counts of what
 * the player holds. The first initData sorts the hero table into the tab lists, which later
 * showings keep, while the player's counts are taken anew each time. _clkTab is the hub: it stores
 * the tab, and the list's data source methods read the heroes through that stored tab. The counts
 * must be ready before _clkTab runs, because it writes the line for the chosen type.
 */
#include "screens/hero/handbook/HeroPictorialUI.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "data/hero/HeroConfigManager.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/HeroStorageUI.h"
#include "screens/hero/handbook/HeroPictorialCellUI.h"

namespace
{
// The first showing opens on hero type 3.
constexpr int kFirstTab = 2;

// The number ends the member's name: tab 0 is "m_pBtn_tab_01".
std::string tabMember(std::string_view prefix, int tab)
{
    return numbered(prefix, tab + 1);
}
} // namespace

// Any tab out of range, including the -1 from before the first showing, yields an empty list, so
// the table can ask for its cell count at any time.
const std::vector<int>& HeroPictorialUI::getTabHeroes(int tab) const
{
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<int> kNone;
    return tab >= 0 && tab < kTabCount ? m_heroLists[tab] : kNone;
}

void HeroPictorialUI::_clkTab(int tab)
{
    if (tab < 0 || tab >= kTabCount)
        return;
    // Must be set before reloadData(), because numberOfCellsInTableView and tableCellAtIndex
    // choose their hero list by it.
    m_nCurrentTab = tab;
    // The tab images are sprites; one of another kind keeps the look its layout gave it.
    for (int other = 0; other < kTabCount; ++other)
    {
        // Image names count from 1: for tab 2 the highlight ending in 3 shows, and the other three
        // tabs show their normal image.
        member(numbered("m_pImgTabHightLight_", other + 1)).ofKind<engine::Sprite>().setVisible(other == tab);
        member(numbered("m_pImgTabNormal_", other + 1)).ofKind<engine::Sprite>().setVisible(other != tab);
    }
    if (m_list)
        m_list->reloadData();

    // Without heroes of the type, the line keeps what it showed.
    const auto counts = m_counts.find(tab + 1);
    if (counts == m_counts.end())
        return;
    const Widget line = member("m_pTextValueType").ofKind<engine::LabelBMFont>();
    // The text is built from the label's own key each time, with the active count first and the
    // held count second, then coloured like the hero type.
    TextInfo text = formatted(line.ownKey(), counts->second.active, counts->second.held);
    const engine::Color3 colour = ClientGlobalManager::singleton()->getHeroQualityType(tab + 1).color;
    text.m_color = {colour.r, colour.g, colour.b, engine::kOpaque};
    text.m_bHasColor = true;
    line.setText(text);
}

void HeroPictorialUI::_clkReturn()
{
    closeUI(false);
    HeroStorageUI::singleton()->showUI(false);
}

// Rebuilds the counts by hero type from the three groups. Three active heroes of type 2, one in
// readiness and two in preparation give active 3 and held 6.
void HeroPictorialUI::_setHeroHandValue()
{
    // Without the clearing, each showing would add the same heroes once more.
    m_counts.clear();
    HeroDataManager& heroes = *HeroDataManager::singleton();
    const auto count = [this](const HeroDataManager::HeroMap& group, bool active) {
        for (const auto& [id, hero] : group)
        {
            if (!hero)
                continue;
            // The first hero of a type creates its entry with both counts at 0, so a type without
            // heroes has no entry, which _clkTab tests for.
            HeroHandVal& counts = m_counts[hero->getHeroType()];
            // The sum is an int, hence the cast back to the 16-bit field.
            counts.active = static_cast<std::int16_t>(counts.active + (active ? 1 : 0));
            counts.held = static_cast<std::int16_t>(counts.held + 1);
        }
    };
    count(heroes.getActiveHeroList(), true);
    count(heroes.getReadinessHeroList(), false);
    count(heroes.getPreparationHeroList(), false);
}

engine::Size HeroPictorialUI::cellSizeForTable(CUITableView*)
{
    return m_cellSize;
}

unsigned HeroPictorialUI::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned>(getTabHeroes(m_nCurrentTab).size());
}

CUITableViewCell* HeroPictorialUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    // A cell that has scrolled out is used again with its card; a new card is made only when there
    // is none to reuse.
    CUITableViewCell* cell = table->dequeueCell();
    if (!cell)
    {
        cell = CUITableViewCell::create();
        // At the cell's origin; a layer keeps its anchor in its middle, so the card still turns about it.
        if (HeroPictorialCellUI* card = HeroPictorialCellUI::createCell(nullptr))
            cell->addChild(card, 0, kCardTag);
    }
    // Null when the card's layout could not be loaded; the cell is then returned empty.
    auto* card = dynamic_cast<HeroPictorialCellUI*>(cell->getChildByTag(kCardTag));
    const std::vector<int>& heroes = getTabHeroes(m_nCurrentTab);
    if (card && index < heroes.size())
    {
        // A reused card may be turned, or half way through a turn.
        card->stopAllActions();
        card->setScale(1.0f);
        card->showCell(heroes[index]);
    }
    return cell;
}

void HeroPictorialUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    members.onTap("m_pBackButton", [this] { _clkReturn(); });
    for (int tab = 0; tab < kTabCount; ++tab)
        members.onTap(tabMember("m_pBtn_tab_0", tab), [this, tab] { _clkTab(tab); });
    members.localise({"m_pTextTitle", "m_pText_tab_01", "m_pText_tab_02", "m_pText_tab_03", "m_pText_tab_04"});
    if (engine::Node* holder = members.find("m_pListView"))
    {
        // Without the holder in the layout m_list stays empty, and _clkTab skips the reload.
        m_list = CUITableView::create(this, holder->getContentSize());
        m_list->setDirection(CUIScrollView::Direction::Horizontal);
        m_list->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
        m_list->setDelegate(this);
        holder->addChild(m_list);
    }
}

void HeroPictorialUI::initControls()
{
    // Measures a throwaway card so that the cell size follows the layout; the card is autoreleased
    // and never gets a parent. If it cannot be loaded, the size keeps its value.
    if (const HeroPictorialCellUI* sample = HeroPictorialCellUI::createCell(nullptr))
        m_cellSize = sample->getContentSize();
}

void HeroPictorialUI::initData()
{
    // A tab of -1 marks the first showing. Later ones skip this block, which keeps the lists free
    // of duplicates and returns to the tab last open.
    if (m_nCurrentTab == -1)
    {
        for (const auto& [id, hero] : HeroConfigManager::singleton()->getAllHeroInfo())
        {
            // Type 3 goes to index 2, the tab that opens first. A type outside 1 to 4 gets no tab.
            if (hero.heroType >= 1 && hero.heroType <= kTabCount)
                m_heroLists[hero.heroType - 1].push_back(id);
        }
        m_nCurrentTab = kFirstTab;
    }

    const HeroDataManager& heroes = *HeroDataManager::singleton();
    const size_t held = heroes.getActiveHeroIDList().size() + heroes.getReadinessHeroIDList().size() +
                        heroes.getPreparationHeroIDList().size();
    member("m_pTextValue").ofKind<engine::LabelBMFont>().format(heroes.getActiveHeroIDList().size(), held);
    // Comes before _clkTab, which reads m_counts for the line of the current type.
    _setHeroHandValue();
    _clkTab(m_nCurrentTab);
}
