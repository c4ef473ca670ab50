/*
 * Shows one hero's details and opens the growth dialogs for that hero. bindController wires the
 * layout, initData registers the listeners and sets the starting page and skill tab, and setHeroID
 * does the fill, to which the arrows and the data listeners come back. m_nHeroID is the shared
 * state: the soldier list, the openers and the listeners look the hero up by it each time instead
 * of keeping a pointer. The fill has a fixed order, because later steps use what earlier ones have
 * checked or written. A page change runs in two halves through m_pShowTypeOutNode and
 * m_pShowTypeInNode.
 */
#include "screens/hero/HeroInfoUI.h"

#include "Engine/actions/Actions.h"
#include "core/Log.h"
#include "data/battle/CPassivityConfig.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/battle/EffectConfigManager.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/HeroExConfigMgr.h"
#include "data/hero/SoldierConfigManager.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/HeroAutoSkillUpgradeUI.h"
#include "screens/hero/HeroSoldierCell.h"
#include "screens/hero/HeroUpgradeUI.h"
#include "screens/hero/HeroUseItemUI.h"
#include "screens/hero/ItemFeeding.h"
#include "screens/hero/MercenaryUpgradeUI.h"
#include "screens/hero/growth/HeroPerksSkillResetUI.h"
#include "screens/hero/growth/HeroQualityUpgradeUI.h"
#include "screens/hero/guide/HeroGuideUI.h"
#include "ui/TipUIMgr.h"
#include "ui/actions/C9ScaleSpritePorgress.h"
#include "ui/layout/SimpleCCBReader.h"
#include "ui/lists/CUIScrollView.h"
#include "ui/notices/CFloatTipLayer.h"
#include "ui/text/Localised.h"
#include "ui/widgets/CUILayer.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr const char* kTipQualityMax = "h_quality_cue2";
constexpr const char* kTipSoldierMax = "h_soilder_cue3";
// Pages and skill tabs count from 0 in the code, but their widgets are numbered from 1, so every
// name built from an index adds 1.
constexpr int kPageCount = 3;
constexpr int kSkillTabCount = 2;
constexpr int kPerksLevels = 10; // The talent's level is the last decimal digit of its id.

// Each touch area with the bubble that it opens.
constexpr std::pair<const char*, const char*> kHints[] = {
    {"m_pBtnHoveringArmyNum", "m_pNodeHoveringArmyNum"},
    {"m_pBtnHoveringArmyDef", "m_pNodeHoveringArmyDef"},
    {"m_pBtnHoveringArmyAttack", "m_pNodeHoveringArmyAttack"},
    {"m_pBtnHoveringArmyHp", "m_pNodeHoveringArmyHp"},
    {"m_pBtnHoveringHeroExp", "m_pNodeHoveringPointHeroExp"},
    {"m_pBtnHoveringHeroLv", "m_pNodeHoveringPointHeroLv"},
    {"m_pBtnHoveringHeroItemNum", "m_pNodeHoveringPointHeroItemNum"},
    {"m_pBtnHoveringDef", "m_pNodeHoveringPointDef"},
    {"m_pBtnHoveringAttack", "m_pNodeHoveringPointAttack"},
    {"m_pBtnHoveringHp", "m_pNodeHoveringPointHp"},
    {"m_pBtnHoveringFight", "m_pNodeHoveringPointFight"},
};

// Gives the hero only together with its server record, so a caller that got a hero may dereference
// getServerHeroData without another test.
ClientHeroInfo* heroOf(int heroId)
{
    ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    return hero && hero->getServerHeroData() ? hero : nullptr;
}

// 1.5 becomes "1.50". A number too long for the buffer is cut by snprintf and does not run past
// it.
std::string twoDecimals(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.02f", static_cast<double>(value));
    return text;
}

// A missing node counts as height 0, so an absent block takes no room when the blocks are summed.
float heightOf(const engine::Node* node)
{
    return node ? node->getContentSize().height : 0;
}

// A tip made of a key's text with the name in it.
void showNamedTip(const char* key, const std::string& name)
{
    TipUIMgr::singleton()->showSystemTip(formatted(key, name));
}

// The turns of the card: a quarter turn away until the page is edge-on, and a quarter turn back from edge-on.
engine::IntervalAction* turnAway()
{
    return engine::act::orbitCamera(HeroInfoUI::kPageTurnSeconds, /*radius*/ 1, 0, /*angleZ*/ 0, 90, /*angleX*/ 0, 0);
}

// Starts at -90 degrees and adds 90, so it ends at 0, facing the player. Starting at -90 and not
// at 90 makes the new page go on in the direction in which turnAway left, as if it were the back
// of the same card.
engine::IntervalAction* turnBack()
{
    return engine::act::orbitCamera(HeroInfoUI::kPageTurnSeconds, /*radius*/ 1, 0, /*angleZ*/ -90, 90, /*angleX*/ 0, 0);
}
} // namespace

HeroInfoUI::HeroInfoUI() = default;

// The registered callbacks hold this object's pointer, so they have to be gone before it is.
// onClose takes them off too; this covers a dialog that is destroyed without that call.
HeroInfoUI::~HeroInfoUI()
{
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
    _resetAllCell();
}

// Finds the bars, ties each button to its handler and builds the soldier table and the info
// scroll. No hero is read here; the values come with setHeroID.
void HeroInfoUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    members.onTap("m_pBtnL", [this] { onLastHeroButtonClicked(); });
    members.onTap("m_pBtnR", [this] { onNextHeroButtonClicked(); });
    members.localise({"m_pTextTitle",        "m_pTextHeroValue",     "m_pTextSoldierName",    "m_pTextHeroMainSelect",
                      "m_pTextSkillName",    "m_pTextTalentName",    "m_pTextStrength",       "m_pTextRefresh",
                      "m_pTextHeroMainBack", "m_pTextHeroStreng",    "m_pTextUseItem",        "m_pTextmainsoldier",
                      "m_pTextmainskill",    "m_pTextMain_leftchip", "m_pTextMain_leftmaxlv", "m_pTextMain_leftexp",
                      "m_pTextUpQuality",    "m_pTextAddQuality",    "m_pTextAddStar",        "m_pTextCollect"});

    m_pProgressShard = C9ScaleSpritePorgress::create(members.find<engine::Scale9Sprite>("m_pProgress_Xp_fg_pos"));
    m_pProgressExp = C9ScaleSpritePorgress::create(members.find<engine::Scale9Sprite>("m_pProgress_Exp_fg_pos"));
    m_pProgressLv = C9ScaleSpritePorgress::create(members.find<engine::Scale9Sprite>("m_pProgress_Lv_fg_pos"));

    members.onTap("m_pBtnAddQuality", [this] { onAddClipButtonClicked(); });
    members.onTap("m_pBtnUpQuality", [this] { onAddQualityBtnClicked(); });
    members.onTap("m_pBtnAddStar", [this] { onAddStarBtnClicked(); });
    members.onTap("m_pStrengthBtn", [this] { onAutoSkillBtnClicked(); });
    members.onTap("m_pRefreshBtn", [this] { onPerksSkillClicked(); });
    // The index is captured by value, so each tab keeps its own page number after the loop has
    // moved on.
    for (int page = 0; page < kPageCount; ++page)
    {
        members.onTap(numbered("m_pBtnTab_", page + 1), [this, page] { setLeftInfoShowType(page); });
        members.localise({numbered("m_pTextTab_", page + 1)});
    }
    // These two are the buttons, not the pages: one leads to the soldier page and the other back
    // to the figure. They take turns, each tap hiding one and showing the other, and start with
    // the way back hidden.
    const Widget soldierPage = members["m_pHeroSelectBtn"];
    const Widget figurePage = members["m_pHeroBackBtn"];
    figurePage.hide();
    members.onTap("m_pHeroSelectBtn", [this, soldierPage, figurePage] {
        soldierPage.hide();
        figurePage.show();
        setLeftInfoShowType(kSoldierPage);
    });
    members.onTap("m_pHeroBackBtn", [this, soldierPage, figurePage] {
        soldierPage.show();
        figurePage.hide();
        setLeftInfoShowType(kFigurePage);
    });
    members.onTap("m_pHeroStrengBtn", [this] { onSoldierUpgradeBtnClicked(); });
    members.onTap("m_pCollectBtn", [this] { onSoldierShardBtnClicked(); });
    for (int tab = 0; tab < kSkillTabCount; ++tab)
        members.onTap(numbered("m_pBtnSkillTab_", tab + 1), [this, tab] { onSkillTableChnaged(tab); });
    members.onTap("m_pBtnUseItem", [this] { onUseItemBtnClicked(); });

    // Cleared first, so that a layout without the list host leaves it null. The methods that
    // reload the list test for that.
    m_pSoldierTableView.reset();
    if (engine::Node* host = members.find("m_pListViewSoldier"))
    {
        // This object answers the table's questions, through numberOfCellsInTableView and
        // tableCellAtIndex.
        CUITableView* table = CUITableView::create(this, host->getContentSize());
        host->addChild(table);
        table->setDirection(CUIScrollView::Direction::Vertical);
        table->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
        table->setPosition({0, 0});
        m_pSoldierTableView = table;
    }
    _buildInfoScroll(members);
    _showEffects(members);
    _bindHints(members);
}

// Moves the three blocks of the info page out of the layout into one container and puts that in a
// vertical scroll view of the page's size. Without the page node both fields stay null, and
// _layoutInfoPage copes with that.
void HeroInfoUI::_buildInfoScroll(UIMembers& members)
{
    m_pInfoScrollView.reset();
    m_pInfoContainer.reset();
    engine::Node* page = members.find("m_pLayerHeroInfo");
    if (!page)
        return;
    engine::Node* blocks[] = {members.find("m_pLayerHeroInfoDes1"), members.find("m_pLayerHeroInfoDes2"),
                              members.find("m_playerInterval")};

    CUILayer* container = CUILayer::create();
    float height = 0;
    // The height has to be known before the scroll view is made. Blocks of 200, 150 and 50 give a
    // container of 400.
    for (engine::Node* block : blocks)
        height += heightOf(block);
    container->setContentSize({page->getContentSize().width, height});
    for (engine::Node* block : blocks)
    {
        if (!block)
            continue;
        // The parent may hold the last reference, so removing the block could free it before it is
        // added to the container.
        const engine::Ref<engine::Node> keep = block;
        block->removeFromParent();
        container->addChild(block);
    }

    CUIScrollView* scroll = CUIScrollView::create(page->getContentSize(), container);
    scroll->setAnchorPoint({0, 0});
    scroll->setPosition({0, 0});
    // y grows upwards, so this offset brings the container's top to the top of the view. A page of
    // 400 with 600 of content starts at -200.
    scroll->setContentOffset({0, page->getContentSize().height - height}, false);
    scroll->setViewSize(page->getContentSize());
    scroll->setTouchEnabled(true);
    scroll->setDirection(CUIScrollView::Direction::Vertical);
    scroll->setDelegate(this);
    page->addChild(scroll);
    m_pInfoScrollView = scroll;
    m_pInfoContainer = container;
}

// Lays the same glow over the three upgrade buttons' holders. The layout is read anew for each
// holder, since a node can have only one parent.
void HeroInfoUI::_showEffects(UIMembers& members) const
{
    const EffectConfig* effect = EffectConfigManager::singleton()->getEffectConfig(SC_CCB_EFFECT_PATH);
    for (const char* name : {"m_pNodeEffectUpQuality", "m_pNodeEffectAddStar", "m_pNodeEffectUseItem"})
    {
        auto* host = members.find<CUILayer>(name);
        if (!host || !effect)
            continue;
        engine::TimelinePlayer* player = nullptr;
        engine::Node* glow = SimpleCCBReader().ReadCCBI(CUIExtensionLibrary::sharedLibrary(), effect->file,
                                                        /*onMember*/ nullptr, &player);
        if (!glow)
            continue;
        host->addChild(glow);
        const engine::Size size = host->getContentSize();
        // The glow's anchor is also its relative place in the holder: (0.5, 0.5) in a holder of
        // 100 by 60 gives (50, 30), the middle.
        glow->setPosition({size.width * glow->getAnchorPoint().x, size.height * glow->getAnchorPoint().y});
        if (player)
            player->run("1");
    }
}

// Looks both widgets up once, at binding, and the handler keeps them by value, so a touch needs no
// search by name.
void HeroInfoUI::_bindHints(UIMembers& members) const
{
    for (const auto& [areaName, bubbleName] : kHints)
    {
        const Widget area = members[areaName];
        const Widget bubble = members[bubbleName];
        members.onTouchDown(areaName,
                            [area, bubble] { CFloatTipLayer::onShowHint(area.node(), bubble.as<CUILayer>()); });
    }
}

// Registers for data changes, measures a soldier cell and puts the pages and tabs in their
// starting state. The hero itself is set separately, through setHeroID.
void HeroInfoUI::initData()
{
    // The owner is the key by which onClose and the destructor take the callbacks off again.
    HeroDataManager::singleton()->registerHeroDataChangedListener(
        {.owner = this,
         .onHero = [this](const ClientHeroInfo* hero) { onHeroDataChanged(hero); },
         .onSoldier = [this](int heroId, const SoldierInfo* soldier) { onSoldierDataChanged(heroId, soldier); }});
    // A cell made with invalid ids serves only to be measured. Its height is kept, while the width
    // is replaced below by that of the list, so that a row spans the list.
    if (const HeroSoldierCell* probe =
            HeroSoldierCell::createSoldierCell(SC_INVALID_SOLDIER_ID, SC_INVALID_HERO_ID, nullptr))
        m_sizeSoldierCell = probe->getContentSize();
    if (const engine::Node* host = members().probe("m_pListViewSoldier"))
        m_sizeSoldierCell.width = host->getContentSize().width;
    if (m_pSoldierTableView)
        m_pSoldierTableView->reloadData();
    setLeftInfoShowType(kFigurePage);
    onSkillTableChnaged(0);
}

// Puts the page field back to the figure page. When the dialog is opened again, initData asks for
// that same page, so setLeftInfoShowType only sets the tab pictures and starts no turn.
void HeroInfoUI::onClose()
{
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
    m_nLeftInfoShowType = kFigurePage;
}

// ---- The fill ----

void HeroInfoUI::setHeroID(int heroId, bool reloadSoldierList)
{
    m_nHeroID = heroId;
    const ClientHeroInfo* hero = heroOf(heroId);
    if (!hero)
        return;
    const MsgHeroData& record = *hero->getServerHeroData();
    member("m_pHeroSelectBtn").setVisible(record.level >= SC_HERO_OPEN_SOLDIER_LEVEL);
    // _fillHero, _fillSoldier and _fillSkills dereference the config without a test, and _fillHero
    // does the same with the quality row, so the fill must not go on without them.
    if (!hero->getHeroConfigData() || !hero->getHeroCurrentQtyData())
        return;

    _fillHero(*hero);
    // A false result means that there is no usable active soldier. _fillStars dereferences that
    // soldier, so it may run only after this step has succeeded.
    if (!_fillSoldier(*hero))
        return;
    _fillSkills(*hero);
    if (reloadSoldierList && m_pSoldierTableView)
        m_pSoldierTableView->reloadData();
    // Must follow _fillHero, because it measures the name and description labels, whose heights
    // depend on the text just put in.
    _layoutInfoPage();
    m_nActiveSoldierID = record.activeSoldierId;
    _fillStars(*hero);
}

// Fills the names, growth values and fighting values, and decides which of the hero's growth
// buttons show. The caller has checked the record, the config and the quality row.
void HeroInfoUI::_fillHero(const ClientHeroInfo& hero)
{
    const MsgHeroData& record = *hero.getServerHeroData();
    const HeroConfig& config = *hero.getHeroConfigData();
    const HeroConfigQty& quality = *hero.getHeroCurrentQtyData();
    const std::string name = hero.getHeroName();

    member("m_pTextHeroName").format(name);
    member("m_pTextHeroName_01").format(name);
    member("m_pTextHeroNameFigure")
        .format(name)
        .setColor(ClientGlobalManager::singleton()->getHeroQualityType(hero.getHeroType()).color);
    member("m_pTextHeroInfo").format(textOf(config.depictId));
    member("m_pTextHeroAtkGrowValue").format(twoDecimals(quality.atkGrow));
    member("m_pTextHeroDefGrowValue").format(twoDecimals(quality.defGrow));
    member("m_pTextHeroHpGrowValue").format(twoDecimals(quality.hpGrow));
    // The same four values stand in two sets of labels: "HpValue" gives m_pTextHeroHpValue for the
    // first prefix and m_pTextHpValue for the second.
    for (const char* prefix : {"m_pTextHero", "m_pText"})
    {
        const std::string at(prefix);
        member(at + "HpValue").format(hero.getLvMaxHP());
        member(at + "AtkValue").format(hero.getLvBaseAttackVal());
        member(at + "DefValue").format(hero.getLvBaseDef());
        member(at + "FightValue").format(hero.getLvBaseFightingCapacity());
    }
    member("m_pImgFigureIcon").setPicture(config.bodyFile);

    const int level = record.level;
    const int maxLevel = hero.getMaxLevel();
    // Having exactly the needed count is enough. With 30 of 50 shards the button for collecting
    // shows, with 50 of 50 the one for raising the quality; the two never show together, and at
    // the highest quality neither does.
    const bool shardsShort = hero.getShardCount() < hero.getNeedShardCount();
    member("m_pBtnAddStar").setVisible(!hero.isStarMax() && level >= maxLevel);
    // Experience items and the next star exclude each other: this button needs a level below the
    // cap, and the star button needs the cap to be reached.
    member("m_pBtnUseItem").setVisible(level < maxLevel && BagManager::singleton()->haveExpItem());
    member("m_pBtnAddQuality").setVisible(!hero.isQualityMax() && shardsShort);
    member("m_pBtnUpQuality").setVisible(!shardsShort && !hero.isQualityMax());
}

// Fills what belongs to the active soldier, and also the hero's shard, level and experience labels
// and bars. It checks the soldier, its config and its level row before writing, so on false not
// one of these labels has changed.
bool HeroInfoUI::_fillSoldier(const ClientHeroInfo& hero)
{
    const SoldierInfo* soldier = hero.getActiveSoldier();
    const SoldierConfig* config = soldier ? soldier->getSoldierConfig() : nullptr;
    const SoldierConfigLV* row = soldier ? soldier->getCurrentLvSoldierConfig() : nullptr;
    if (!config || !row)
        return false;

    const MsgHeroData& record = *hero.getServerHeroData();
    const int count = soldier->getSoldierCount();
    // The cap is the soldier's own limit plus what the hero adds for its experience type, level
    // and active soldier. With 100 from the soldier and 20 from the hero, the label shows the
    // count out of 120.
    const int cap = soldier->getMaxSoldierCount() +
                    HeroExConfigMgr::singleton()->getHeroMaxSoldier(hero.getHeroConfigData()->expType, record.level,
                                                                    record.activeSoldierId);
    member("m_pTextSoldierNameLv").format(soldier->getSoldierName(), soldier->getSoldierLv());
    member("m_pTextSoldierHpValue").format(row->hp);
    member("m_pTextSoldierAtkValue").format(row->attack);
    member("m_pTextSoldierDefValue").format(row->defense);
    member("m_pTextSoldierNumValue").format(count, cap);

    member("m_pTextHeroSpValue").format(hero.getShardCount(), hero.getNeedShardCount());
    member("m_pTextHeroLvValue").format(record.level, hero.getMaxLevel());
    member("m_pTextHeroExpValue").format(record.exp, hero.getMaxExp());
    member("m_pTextStarValue").format(record.star);
    member("m_pTextmainsoldiertxt").format(textOf(config->textId));
    member("m_pMainSoldiername").format(soldier->getSoldierName());

    // Through shareOf: a zero need would give NaN, which passes the bars' clamp.
    if (m_pProgressShard)
        m_pProgressShard->setPercentage(shareOf(hero.getShardCount(), hero.getNeedShardCount()));
    if (m_pProgressLv)
        m_pProgressLv->setPercentage(shareOf(record.level, hero.getMaxLevel()));
    if (m_pProgressExp)
        m_pProgressExp->setPercentage(shareOf(record.exp, hero.getMaxExp()));

    member("m_pActiveSoldierLv").format(soldier->getSoldierLv());
    member("m_pTextSoldier_value_1").format(row->hp);
    member("m_pTextSoldier_value_2").format(row->attack);
    member("m_pTextSoldier_value_3").format(row->defense);
    member("m_pTextSoldier_value_4").format(count, cap);
    member("m_pImgActiveSoldierIcon").setPicture(config->iconFileS);
    return true;
}

// Fills the two skill blocks independently: a missing config leaves that block's widgets as they
// were and does not stop the other. Which block is visible is up to onSkillTableChnaged.
void HeroInfoUI::_fillSkills(const ClientHeroInfo& hero)
{
    const MsgHeroData& record = *hero.getServerHeroData();
    const CSkillConfingMgr* skills = CSkillConfingMgr::singleton();
    const int skillId = hero.getHeroConfigData()->autoSkill;
    if (const skillConfing* skill = skills->getSkillConfig(skillId))
    {
        member("m_pImgHeroSkillAuto").setPicture(skill->icon);
        member("m_pTextHeroSkillAuto")
            .format(textOf(skill->nameId.str()), record.skillLevel, skills->getSkillMaxLv(skillId));
        // The description belongs to the current level, so it comes from the level row and not
        // from the skill's own config.
        if (const skillLvConfing* row = skills->getSkillLvConfig(skillId, record.skillLevel))
            member("m_pTextSkillInfo").format(textOf(row->infoTid.str()));
    }
    if (const PassivitySkillInfo* perks = CPassivityConfig::singleton()->getPassivityInfo(record.perksSkillId))
    {
        member("m_pImgHeroSkillPerks").setPicture(perks->icon);
        // A talent id of 3047 shows level 7, while the config is looked up with the whole id.
        member("m_pTextHeroSkillPerks")
            .format(textOf(perks->nameTid), record.perksSkillId % kPerksLevels, perks->maxLevel);
        member("m_pTextTalentInfo").format(textOf(perks->infoTid));
    }
}

// Stacks the info page from the bottom up once the texts are known: second block, spacer, then the
// description block with the name above the text. It then resizes the container, updates the
// scroll limits and scrolls to the top.
void HeroInfoUI::_layoutInfoPage()
{
    // The name stands on the description, and the description block on the second block and the spacer.
    float height = 0;
    if (engine::Node* info = members().probe("m_pTextHeroInfo"))
    {
        // A label's content size ignores its scale, so the drawn height is the product: 200 at a
        // scale of 0.5 takes 100.
        height += info->getContentSize().height * info->getScaleY();
        info->setPositionY(info->getAnchorPoint().y * height);
    }
    if (engine::Node* name = members().probe("m_pTextHeroName"))
    {
        name->setPositionY(name->getAnchorPoint().y * name->getContentSize().height + height);
        height += name->getScaleY() * name->getContentSize().height;
    }

    engine::Node* page = members().probe("m_pLayerHeroInfo");
    engine::Node* description = members().probe("m_pLayerHeroInfoDes1");
    engine::Node* second = members().probe("m_pLayerHeroInfoDes2");
    engine::Node* spacer = members().probe("m_playerInterval");
    const float width = m_pInfoContainer ? m_pInfoContainer->getContentSize().width : 0;
    const engine::Size view = page ? page->getContentSize() : engine::Size();
    const float total = height + heightOf(second) + heightOf(spacer);
    // The free room below the content, negative when the content is taller than the view. With a
    // view of 500, a total of 400 gives 100 and a total of 700 gives -200.
    const float bottom = view.height - total;

    // Short content starts above the free room, so that it ends at the view's top edge; long
    // content starts at 0 and is reached by scrolling.
    engine::Point at{0, bottom >= 0 ? bottom : 0};
    for (engine::Node* block : {second, spacer})
    {
        if (!block)
            continue;
        // The height is added before the block is placed, so each block's position is the upper
        // edge of its share, and the next block begins there.
        at.y += block->getContentSize().height;
        block->setPosition(at);
    }
    if (description)
    {
        description->setContentSize({width, height});
        at.y += height;
        description->setPosition(at);
    }
    if (m_pInfoContainer)
    {
        // at.y now holds the top of the stack, including any free room below it. In the example of
        // a 500 view, content of 700 gives a container of 700, and content of 400 is filled up to
        // 500.
        m_pInfoContainer->setContentSize({width, at.y});
        if (page)
        {
            // The lowest offsets that scrollViewDidScroll allows: a container of 700 in a view of
            // 500 gives -200, and one of 500 gives 0, which leaves no room to scroll. They are set
            // before the offset below, so that the clamp works with the new sizes.
            m_nInfoMinOffsetX = static_cast<int>(view.width - m_pInfoContainer->getContentSize().width);
            m_nInfoMinOffsetY = static_cast<int>(view.height - m_pInfoContainer->getContentSize().height);
        }
    }
    if (m_pInfoScrollView)
        m_pInfoScrollView->setContentOffset({0, bottom}, false);
}

// Shows the quality as stars and picks the active soldier's button. It dereferences the active
// soldier untested, which holds because setHeroID comes here only after _fillSoldier returned
// true.
void HeroInfoUI::_fillStars(const ClientHeroInfo& hero)
{
    const MsgHeroData& record = *hero.getServerHeroData();
    const int quality = record.quality;
    // Mended: a quality of 0 left the stars as they were, so paging to such a hero showed the last hero's stars.
    if (quality >= 0 && quality <= SC_MAX_STAR_COUNT)
    {
        // Sets every star both ways, so stars lit for an earlier hero go out: a quality of 3
        // lights 1 to 3 and hides the rest.
        for (int star = 1; star <= SC_MAX_STAR_COUNT; ++star)
            member(numbered("m_pImgStar_Light_", star)).setVisible(star <= quality);
    }
    ClientGlobalManager::singleton()->setHeroQuality({.quality = quality,
                                                      .heroType = hero.getHeroType(),
                                                      .icon = members().probe("m_pImgQualityIcon"),
                                                      .effectContainer = members().probe("m_pLayerQuality_1")});

    const SoldierInfo* soldier = hero.getActiveSoldier();
    // A soldier can rise only if the config has a row for its next level. Without one both buttons
    // hide; otherwise the shard count decides, and an exact match counts as enough.
    const bool hasNext =
        SoldierConfigManager::singleton()->GetConfig(soldier->getSoldierID(), soldier->getSoldierLv() + 1) != nullptr;
    const bool shardsShort = soldier->getCurrentShardCount() < soldier->getUpgradeItemNeedCount();
    member("m_pCollectBtn").setVisible(hasNext && shardsShort);
    member("m_pHeroStrengBtn").setVisible(hasNext && !shardsShort);
}

// ---- Pages and tabs ----

engine::Node* HeroInfoUI::_pageOf(int showType) const
{
    switch (showType)
    {
    case kInfoPage:
        return members().probe("m_pLayerHeroInfo");
    case kFigurePage:
        return members().probe("m_pLayerFigure");
    case kSoldierPage:
        return members().probe("m_pListViewSoldier");
    default:
        return nullptr;
    }
}

// Sets the tab pictures on every call, even for the page already shown, and starts a turn only
// when the page really changes.
void HeroInfoUI::setLeftInfoShowType(int showType)
{
    for (int page = 0; page < kPageCount; ++page)
    {
        member(numbered("m_pImgTabHightLight_", page + 1)).setVisible(page == showType);
        member(numbered("m_pImgTabNormal_", page + 1)).setVisible(page != showType);
    }
    if (showType == m_nLeftInfoShowType)
        return;

    // The outgoing page is read before the field takes the new number; the other way round both
    // nodes would be the same page.
    m_pShowTypeOutNode = _pageOf(m_nLeftInfoShowType);
    m_pShowTypeInNode = _pageOf(showType);
    m_nLeftInfoShowType = showType;
    onChangedShowTypeBegin();
    if (showType == kSoldierPage)
        _reloadSoldiers(/*sorted*/ true);
}

// First half of the turn. The incoming page is hidden at once and the outgoing one turns until it
// is edge-on, where the callback swaps them. Without an outgoing page there is no turn.
void HeroInfoUI::onChangedShowTypeBegin()
{
    engine::Node* out = m_pShowTypeOutNode;
    if (!out)
        return;
    if (engine::Node* in = m_pShowTypeInNode)
        in->setVisible(false);
    out->runAction(engine::act::sequence(
        {turnAway(), engine::act::callWithNode([this](engine::Node* node) { onChangedShowTypeOutActionEnd(node); })}));
}

// Second half of the turn. It takes both nodes from the fields and not from its argument, hides
// the old page while it is edge-on, and so can show the new one without a visible jump.
void HeroInfoUI::onChangedShowTypeOutActionEnd(engine::Node*)
{
    engine::Node* in = m_pShowTypeInNode;
    if (!in)
        return;
    if (engine::Node* out = m_pShowTypeOutNode)
        out->setVisible(false);
    in->setVisible(true);
    in->runAction(turnBack());
}

// The picture names work differently from those of the page tabs: here "Normal" marks the chosen
// tab and "Gray" the others, while on the page tabs "Normal" marks those not chosen.
void HeroInfoUI::onSkillTableChnaged(int tab)
{
    for (int other = 0; other < kSkillTabCount; ++other)
    {
        member(numbered("m_pImgSkillTabNormal_", other + 1)).setVisible(tab == other);
        member(numbered("m_pImgSkillTabGray_", other + 1)).setVisible(tab != other);
    }
    member("m_pHeroSkillAuto").setVisible(tab == 0);
    member("m_pHeroSkillPerks").setVisible(tab == 1);
}

// Sorting reorders the hero's own id list, from which the table takes its rows, so it has to come
// before the reload. Without sorting the hero is not even looked up.
void HeroInfoUI::_reloadSoldiers(bool sorted)
{
    if (!m_pSoldierTableView)
        return;
    if (ClientHeroInfo* hero = sorted ? HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID) : nullptr)
        hero->sortSoldierID();
    m_pSoldierTableView->reloadData();
}

// Keeps the content within its limits. With a least offset of -200, -250 becomes -200 and 30
// becomes 0.
void HeroInfoUI::scrollViewDidScroll(CUIScrollView* scroll)
{
    const engine::Point offset = scroll->getContentOffset();
    const auto clamp = [](float value, int least) {
        if (value < static_cast<float>(least))
            return static_cast<float>(least);
        return value > 0 ? 0.0f : value;
    };
    const engine::Point clamped{clamp(offset.x, m_nInfoMinOffsetX), clamp(offset.y, m_nInfoMinOffsetY)};
    // The offset is written only when the clamp changed it. Should the write call this method
    // again, the second pass finds a value within the limits and stops there.
    if (clamped.x != offset.x || clamped.y != offset.y)
        scroll->setContentOffset(clamped, false);
}

// ---- The soldier list ----

unsigned HeroInfoUI::numberOfCellsInTableView(CUITableView*)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID);
    return hero ? static_cast<unsigned>(hero->getSoldierIDList().size()) : 0;
}

// Reuses a scrolled-out row where there is one. The soldier cell inside it is found by its tag and
// refilled; only a row without one gets a new soldier cell. If the hero is gone or the index is
// past the list, the row goes back unfilled.
CUITableViewCell* HeroInfoUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    CUITableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = CUITableViewCell::create();
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID);
    if (!hero || index >= hero->getSoldierIDList().size())
        return cell;

    const int soldierId = hero->getSoldierIDList()[index];
    if (auto* shown = dynamic_cast<HeroSoldierCell*>(cell->getChildByTag(SC_TABLE_VIEW_CELL_CHILD_TAG)))
    {
        shown->setSoldierID(soldierId, m_nHeroID);
    }
    else if (HeroSoldierCell* made = HeroSoldierCell::createSoldierCell(soldierId, m_nHeroID, nullptr))
    {
        const engine::Node* host = members().probe("m_pListViewSoldier");
        // The position has to mean the cell's centre. If the anchor were ignored, it would mean
        // the lower left corner, and the cell would sit half its size too far right and up.
        made->ignoreAnchorPointForPosition(false);
        made->setAnchorPoint({0.5f, 0.5f});
        // The middle of the row: a list 600 wide and a cell 120 high give (300, 60).
        made->setPosition({(host ? host->getContentSize().width : 0) * 0.5f, made->getContentSize().height * 0.5f});
        cell->addChild(made, 0, SC_TABLE_VIEW_CELL_CHILD_TAG);
    }
    return cell;
}

// Takes a cell from the free list, or makes one when that is empty, and enters it under the
// soldier's id. The map holds a reference, which keeps the returned pointer valid until the cell
// is reset.
HeroSoldierCell* HeroInfoUI::_getCell(int soldierId)
{
    engine::Ref<HeroSoldierCell> cell;
    if (!m_listFreeSoldierCell.empty())
    {
        cell = m_listFreeSoldierCell.front();
        m_listFreeSoldierCell.pop_front();
        cell->setSoldierID(soldierId, m_nHeroID);
    }
    else
    {
        cell = HeroSoldierCell::createSoldierCell(soldierId, m_nHeroID, nullptr);
    }
    if (!cell)
    {
        LOG_ERROR("error -------------------------HeroInfoUI.cpp");
        return nullptr;
    }

    // emplace leaves an existing entry alone, so there is at most one used cell for each soldier.
    const auto [used, added] = m_mapUsedSoldierCell.emplace(soldierId, cell);
    if (added)
        return cell;
    // That soldier has a cell already: the new one goes back, and the old one is refilled.
    cell->removeFromParent();
    m_listFreeSoldierCell.push_back(cell);
    used->second->removeFromParent();
    used->second->setSoldierID(soldierId, m_nHeroID);
    return used->second;
}

// Moves one cell from the used map to the free list. The map entry is found through the cell's own
// soldier id, so a used cell must not be given another soldier without moving its entry.
void HeroInfoUI::_resetCell(HeroSoldierCell* cell, bool removeFromParent)
{
    if (!cell)
        return;
    // Both the removal from the parent and the erase may drop the last other reference, so this
    // one keeps the cell alive until it is in the free list.
    const engine::Ref<HeroSoldierCell> keep = cell;
    if (removeFromParent)
        cell->removeFromParent();
    m_mapUsedSoldierCell.erase(cell->getSoldierID());
    // A cell that stood in the free list twice could be handed out for two soldiers at once.
    if (std::ranges::find(m_listFreeSoldierCell, keep) == m_listFreeSoldierCell.end())
        m_listFreeSoldierCell.push_back(keep);
}

void HeroInfoUI::_resetAllCell()
{
    for (auto& [soldierId, cell] : m_mapUsedSoldierCell)
    {
        cell->removeFromParent();
        if (std::ranges::find(m_listFreeSoldierCell, cell) == m_listFreeSoldierCell.end())
            m_listFreeSoldierCell.push_back(cell);
    }
    // Cleared only after the loop, since erasing entries inside it would break the iteration. The
    // free list keeps the cells alive.
    m_mapUsedSoldierCell.clear();
}

// ---- Navigation and openers ----

void HeroInfoUI::onLastHeroButtonClicked()
{
    setHeroID(HeroDataManager::singleton()->getLastHeroID(m_nHeroID), true);
}

void HeroInfoUI::onNextHeroButtonClicked()
{
    setHeroID(HeroDataManager::singleton()->getNextHeroID(m_nHeroID), true);
}

void HeroInfoUI::onAutoSkillBtnClicked()
{
    const ClientHeroInfo* hero = heroOf(m_nHeroID);
    if (!hero || !hero->getHeroConfigData())
        return;
    const int skillId = hero->getHeroConfigData()->autoSkill;
    // At the highest level there is nothing to feed, so the tap does nothing: level 10 of 10 stops
    // here, 9 of 10 goes on.
    if (CSkillConfingMgr::singleton()->getSkillMaxLv(skillId) <= hero->getServerHeroData()->skillLevel)
        return;
    // The target has to be set after showUI, as that dialog requires. The other openers here keep
    // the same order.
    HeroAutoSkillUpgradeUI::singleton()->showUI(false);
    HeroAutoSkillUpgradeUI::singleton()->setTargetSkillID(skillId, m_nHeroID);
}

// The reset dialog serves talents and lead skills alike, so it is told the type before it gets the
// ids. It receives both the current skill and the new one held in the record.
void HeroInfoUI::onPerksSkillClicked()
{
    const ClientHeroInfo* hero = heroOf(m_nHeroID);
    if (!hero)
        return;
    const MsgHeroData& record = *hero->getServerHeroData();
    HeroPerksSkillResetUI* dialog = HeroPerksSkillResetUI::singleton();
    dialog->showUI(false);
    dialog->setResetSkillType(HeroPerksSkillResetUI::eTalentSkill);
    dialog->setSkillID(record.perksSkillId, record.newPerksSkillId, m_nHeroID);
}

void HeroInfoUI::onLeadSkillClicked()
{
    const ClientHeroInfo* hero = heroOf(m_nHeroID);
    if (!hero)
        return;
    const MsgHeroData& record = *hero->getServerHeroData();
    HeroPerksSkillResetUI* dialog = HeroPerksSkillResetUI::singleton();
    dialog->showUI(false);
    dialog->setResetSkillType(HeroPerksSkillResetUI::eStrategySkill);
    dialog->setSkillID(record.leadSkillId, record.newLeadSkillId, m_nHeroID);
}

void HeroInfoUI::onAddStarBtnClicked()
{
    if (!HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID))
        return;
    HeroUpgradeUI::singleton()->showUI(false);
    HeroUpgradeUI::singleton()->setHeroID(m_nHeroID);
}

// The counterpart of onAddQualityBtnClicked: it leads to the guide for this hero's shards and acts
// only while they are short.
void HeroInfoUI::onAddClipButtonClicked()
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID);
    if (!hero || hero->getShardCount() >= hero->getNeedShardCount())
        return;
    HeroGuideUI::singleton()->showUI(false);
    // The 0 stands where the soldier's id goes when soldier shards are asked for; a hero's shards
    // have none.
    HeroGuideUI::singleton()->setShardItemID(HeroGuideUI::ShardType::Hero, hero->getShardItemID(), m_nHeroID, 0,
                                             hero->getShardCount(), hero->getNeedShardCount());
}

// At the highest quality the tap is answered with a tip. With too few shards it does nothing,
// since that case belongs to onAddClipButtonClicked.
void HeroInfoUI::onAddQualityBtnClicked()
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID);
    if (!hero)
        return;
    if (hero->isQualityMax())
    {
        showNamedTip(kTipQualityMax, hero->getHeroName());
        return;
    }
    if (hero->getShardCount() < hero->getNeedShardCount())
        return;
    HeroQualityUpgradeUI::singleton()->showUI(false);
    HeroQualityUpgradeUI::singleton()->setHeroID(m_nHeroID);
}

void HeroInfoUI::onUseItemBtnClicked()
{
    const ClientHeroInfo* hero = heroOf(m_nHeroID);
    if (!hero)
        return;
    const int level = hero->getServerHeroData()->level;
    const int maxLevel = hero->getMaxLevel();
    // At the level cap experience can still fill up the last bar: at level 20 of 20, 300 of 500
    // opens the dialog and 500 of 500 does not. The cast makes the comparison run in at least 64
    // bits.
    if (level < maxLevel ||
        (level == maxLevel && static_cast<int64_t>(hero->getServerHeroData()->exp) < hero->getMaxExp()))
    {
        HeroUseItemUI::singleton()->showUI(false);
        HeroUseItemUI::singleton()->setHeroID(m_nHeroID);
    }
}

// Shared by both soldier buttons. It gives the active soldier if a next level exists; at the
// highest level it also shows the tip, so callers just return on null.
const SoldierInfo* HeroInfoUI::_upgradableSoldier() const
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID);
    const SoldierInfo* soldier = hero ? hero->getSoldierByID(m_nActiveSoldierID) : nullptr;
    if (!soldier)
        return nullptr;
    if (!SoldierConfigManager::singleton()->GetConfig(soldier->getSoldierID(), soldier->getSoldierLv() + 1))
    {
        showNamedTip(kTipSoldierMax, soldier->getSoldierName());
        return nullptr;
    }
    return soldier;
}

void HeroInfoUI::onSoldierUpgradeBtnClicked()
{
    const SoldierInfo* soldier = _upgradableSoldier();
    // Together with onSoldierShardBtnClicked this splits on the shard count: 10 of 10 opens the
    // upgrade here, and 9 of 10 opens the guide there.
    if (!soldier || soldier->getCurrentShardCount() < soldier->getUpgradeItemNeedCount())
        return;
    MercenaryUpgradeUI::singleton()->showUI(false);
    MercenaryUpgradeUI::singleton()->setSoldierID(soldier->getSoldierID(), m_nHeroID);
}

void HeroInfoUI::onSoldierShardBtnClicked()
{
    const SoldierInfo* soldier = _upgradableSoldier();
    if (!soldier || soldier->getCurrentShardCount() >= soldier->getUpgradeItemNeedCount())
        return;
    HeroGuideUI::singleton()->showUI(false);
    HeroGuideUI::singleton()->setShardItemID(HeroGuideUI::ShardType::Soldier, soldier->getShardItemID(), m_nHeroID,
                                             soldier->getSoldierID(), soldier->getCurrentShardCount(),
                                             soldier->getUpgradeItemNeedCount());
}

// ---- Listeners and the tutorial ----

void HeroInfoUI::onHeroDataChanged(const ClientHeroInfo* hero)
{
    if (hero && hero->getID() == m_nHeroID)
        setHeroID(m_nHeroID, false);
}

void HeroInfoUI::onSoldierDataChanged(int heroId, const SoldierInfo* soldier)
{
    if (heroId != m_nHeroID && !isVisible())
        return;
    ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID);
    const SoldierInfo* active = hero ? hero->getActiveSoldier() : nullptr;
    if (!active)
        return;
    // A change to a soldier that is not active affects only the list, so it is sorted and reloaded
    // and the rest stays. A change to the active soldier, or one without a soldier, goes on to the
    // full refill.
    if (soldier && soldier->getSoldierID() != active->getSoldierID())
    {
        if (m_pSoldierTableView)
        {
            hero->sortSoldierID();
            m_pSoldierTableView->reloadData();
        }
        return;
    }
    setHeroID(m_nHeroID, true);
}

// Gives the tutorial the place of the second skill tab and leaves every other name to the base
// class. The name must not be null, as the string view reads it. On false from the missing-node
// test the outputs are untouched.
bool HeroInfoUI::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                               float& y)
{
    if (std::string_view(name) != "m_pBtnSkillTab_2")
        return CUIDialogManager::getController(node, parent, name, index, x, y);
    engine::Node* button = members().probe(name);
    engine::Node* root = getRootLayer();
    if (!button || !root)
        return false;
    const engine::Size size = button->getContentSize();
    // The button's middle goes from its own coordinates to the world's and from there to the
    // root's, because the root is handed back as node and parent and x and y have to be measured
    // in it.
    const engine::Point centre =
        root->convertToNodeSpace(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    node = parent = root;
    x = centre.x;
    y = centre.y;
    return true;
}
