/*
 * Reads the shop's table into m_groups, keyed by group type, and shows it as a main page of group
 * buttons or as a sub page of resource cards, protection cards or building rows. A tap on a group
 * sets m_currentGroup, and _refreshShopSubData builds the page from that field.
 * UpdatePlayerInfoData brings in changes of the player's stores, at once or by a count that runs
 * on scheduler ticks. RefreshBuildNum works out how many buildings can be placed, marks the
 * buttons and passes the total to the game frame.
 */
#include "ui/frames/ShopFrame.h"

#include "Engine/actions/Actions.h"
#include "Engine/base/Scheduler.h"
#include "Engine/graphics/TextureCache.h"
#include "core/Helpers.h"
#include "core/NumberPattern.h"
#include "core/app/Language.h"
#include "data/TableReader.h"
#include "data/legacy/StaticDB.h"
#include "data/settings/ServiceConfig.h"
#include "data/settings/UrlConfig.h"
#include "platform/PlatformImpl.h"
#include "player/Player.h"
#include "ui/controls/D_Image.h"
#include "ui/controls/D_Label.h"
#include "ui/controls/lists/D_ListBox.h"
#include "ui/frames/FrameControls.h"
#include "ui/frames/hud/GameFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{

constexpr unsigned kTitleText = 1607;
constexpr unsigned kRequirementText = 1608;
constexpr unsigned kShieldTimeText = 1624;
constexpr unsigned kMoreLaterText = 1651;
constexpr unsigned kAllBuiltText = 1652;
constexpr unsigned kBonusText = 14;
constexpr unsigned kNoTimeText = 24;
constexpr unsigned kPriceText = 77;
constexpr unsigned kLocalPriceText = 34137;
constexpr unsigned kChatText = 34083;

constexpr const char* kCardBackground = "ui/res/shop/SubNode_bk.png";
constexpr const char* kResourceCardBackground = "ui/res/shop/SubNode_bk_1.png";
constexpr const char* kInfoPicture = "ui/res/shop/Info.png";
constexpr const char* kGemPicture = "ui/res/cash.png";
constexpr const char* kGoldPicture = "ui/res/money.png";
constexpr const char* kElixirPicture = "ui/res/crystal.png";
constexpr const char* kOtherChatPicture = "ui/res/chat_de.png";
constexpr const char* kPriceFont = "font_1.fnt";

constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kRed{255, 0, 0};

constexpr float kFlipSeconds = 0.15f;
constexpr float kSwellSeconds = 0.3f;
constexpr float kSwellFactor = 1.1f;
constexpr int kUnfilledTag = -1;
constexpr int kFilledTag = 1;

constexpr const char* kMoneyTick = "shop money count";
constexpr const char* kCrystalTick = "shop crystal count";

// The languages that the main shop and the chat know by their own pictures.
constexpr char kChineseLanguage = 1;
constexpr char kEnglishLanguage = 2;

std::string numbered(const char* name, int n)
{
    return name + std::to_string(n);
}

std::string number(int value)
{
    return std::to_string(value);
}

// "a/b.png" gives "a/b_gray.png": before the first ".", so the folders must hold none.
std::string grayTwin(const std::string& icon)
{
    // Without a dot the suffix goes at the end, so "a/b" gives "a/b_gray". An empty icon would
    // give a bare "_gray", which is why the callers test for an empty one first.
    const size_t dot = icon.find('.');
    return dot == std::string::npos ? icon + "_gray" : icon.substr(0, dot) + "_gray" + icon.substr(dot);
}

// Exactly two parts of a "first,second" value.
bool splitPair(const std::string& value, std::string& first, std::string& second)
{
    // "5,10" gives "5" and "10"; "5" and "5,10,15" are refused and leave both outputs as they
    // were. An empty part passes: ",10" gives "" and "10", and the number parsing then reads the
    // empty part as 0.
    const size_t comma = value.find(',');
    if (comma == std::string::npos || value.find(',', comma + 1) != std::string::npos)
        return false;
    first = value.substr(0, comma);
    second = value.substr(comma + 1);
    return true;
}

std::string formatted(const char* pattern, double value)
{
    // A longer result is cut to 63 characters, since snprintf keeps one for the terminator.
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The price of a gem package in the language of the edition. The price list gives a price per currency, by position.
std::string localPrice(const T_CashShopInfo& record)
{
    const std::string priceText = GetTextInfo(kPriceText);
    const auto has = [&](size_t count) { return record.prices.size() >= count; };
    // Positions count from 1, so price(3) reads prices[2], and it may be called only after has(3)
    // held. With two prices in the list, language 1 finds no third one and falls back to the price
    // in dollars. The thousands form drops the fraction: 1200.5 is formatted as 1200.
    const auto price = [&](size_t position) { return record.prices[position - 1]; };
    const auto thousands = [&](size_t position) { return FormatThousandsSeparator(static_cast<int>(price(position))); };
    const std::string fallback = priceText + formatted(" %.2f", record.priceUsd);
    switch (g_Lang)
    {
    case 1:
        return has(3) ? priceText + " " + thousands(3) : fallback;
    case 3:
    case 4:
    case 8:
        return has(2) ? priceText + formatted(" %.2f", price(2)) : fallback;
    case 5:
        return has(6) ? number(static_cast<int>(price(6))) + " " + priceText : fallback;
    case 6:
        return has(7) ? thousands(7) + " " + priceText : fallback;
    case 10:
        return has(9) ? thousands(9) + priceText : fallback;
    case kLangThirdPartyAccounts:
    {
        // An empty price list shows 0 here; this language does not use the dollar fallback.
        const int first = record.prices.empty() ? 0 : static_cast<int>(record.prices.front());
        const bool local = ServiceConfig::singleton()->showsLocalGemPrice(g_GameID);
        return number(first) + " " + (local ? GetTextInfo(kLocalPriceText) : priceText);
    }
    default:
        return fallback;
    }
}

// The tip of a card, with its amount when the tip has a place for it.
std::string tipText(const T_PayData& item, int currentGroup, int amount)
{
    const char* tip = GetTextInfo(static_cast<unsigned>(item.tipText));
    // _readGroup sets no resource on protection entries, so the group is tested as well and their
    // tips get the amount in any case. Outside that group a gem package keeps its tip unfilled.
    if (currentGroup == ShopFrame::kProtectGroup || item.resource != E_Pay_Gems)
        return fillTextPattern(tip, {std::to_string(amount)});
    return tip;
}

const char* payPicture(int payType)
{
    switch (payType)
    {
    case E_Pay_Gold:
        return kGoldPicture;
    case E_Pay_Elixir:
        return kElixirPicture;
    // Any type other than gold and elixir, an unknown one included, shows the gem picture.
    default:
        return kGemPicture;
    }
}

int labelNumber(const D_Label* label)
{
    // The label itself holds the number that the count has reached, so its text must stay plain
    // digits: "1200" reads as 1200, but "1,200" would read as 1. An empty text reads as 0.
    return std::atoi(label->GetText().c_str());
}

// The first requirement of a level that the player's buildings do not meet, or null.
const std::pair<int32_t, int32_t>* firstMissingRequirement(const Player& player, const T_BuildLvlInfo* level)
{
    // A level without a record has no requirements to fail, so its building counts as unlocked.
    if (!level)
        return nullptr;
    const auto missing =
        std::find_if(level->dependencies.begin(), level->dependencies.end(), [&player](const auto& requirement) {
            // A requirement is a pair of building id and level; it is unmet when the player's
            // count for that pair is 0.
            return player.GetBuildingNumByIdLvl(static_cast<unsigned short>(requirement.first),
                                                static_cast<unsigned char>(requirement.second)) == 0;
        });
    // The result points into the level's own list, so it must not be kept beyond the life of that
    // record.
    return missing == level->dependencies.end() ? nullptr : &*missing;
}

const char* buildingName(unsigned short id)
{
    // An id without a record falls back to text 0.
    const T_BuildInfo* info = StaticDB::singleton()->GetBuildInfo(id);
    return GetTextInfo(info ? info->nameText : 0);
}

} // namespace

// Holds what differs between the gold count and the elixir count, so that _startCounting and
// _countTick can serve both. The step is a reference to the frame's own member: a Counter is a
// short-lived value, yet writing its step changes m_moneyStep or m_crystalStep, even through a
// const Counter. The tick name is the key under which the count is scheduled and later cancelled.
struct ShopFrame::Counter
{
    D_Label* label;
    int& step;
    int (PlayerBase::*value)() const;
    const char* tick;
    void (ShopFrame::*tickHandler)(float);
};

ShopFrame::ShopFrame() : FormBase("shop.xml")
{
    m_center = true;
    m_mutex = true;
}

ShopFrame::~ShopFrame()
{
    // The scheduled ticks capture this and do not keep the frame alive, so they have to be
    // cancelled before it goes.
    engine::Scheduler::shared().unscheduleAll(this);
}

void ShopFrame::Show(E_SHOPTYPE) {}

// Reads the table on the first call that succeeds. A table that cannot be read leaves
// m_configLoaded false, so the next call tries again. Both _initUI and RefreshBuildNum call it,
// which lets the buildings be counted before the frame has ever been shown.
bool ShopFrame::_loadConfig()
{
    if (m_configLoaded)
        return true;
    const TableFile file(kConfigFile);
    const TableRow root = file.root();
    if (!root)
        return false;
    size_t gemPackages = 0;
    for (const TableRow& group : root.children())
        _readGroup(group, gemPackages);
    m_configLoaded = true;
    return true;
}

// Turns one group of the table into a T_ShopData and stores it in m_groups. The meaning of an
// item's first and second depends on the branch that reads it. gemPackages runs on through all
// groups, since it is the position in g_CashShopSeq that gives a package its product.
void ShopFrame::_readGroup(const TableRow& element, size_t& gemPackages)
{
    T_ShopData group;
    group.type = element.integer("Type");
    group.nameText = element.integer("NameId");
    group.image = element.text("Img1");
    for (const TableRow& entry : element.children())
    {
        T_PayData item;
        item.icon = entry.text("Icon");
        if (group.type == kResourceGroup || group.type == kProtectGroup)
        {
            item.nameText = entry.integer("NameId2");
            item.tipText = entry.integer("TextId");
        }
        std::string first, second;
        if (group.type == kResourceGroup)
        {
            const std::string gems = entry.text("Buy_Gem");
            if (!gems.empty())
            {
                // A malformed package is skipped before the counter moves, so it uses up no
                // product: a good, a bad and a good entry take the products at 0 and 1.
                if (!splitPair(gems, first, second))
                    continue;
                item.kind = T_PayData::kGemPackage;
                item.resource = E_Pay_Gems;
                item.first = static_cast<float>(std::strtod(first.c_str(), nullptr));
                item.second = static_cast<float>(std::atoi(second.c_str()));
                // Packages beyond the end of the sequence are still listed, with the product id
                // they have by default.
                if (gemPackages < g_CashShopSeq.size())
                    item.productId = g_CashShopSeq[gemPackages];
                ++gemPackages;
            }
            else if (const std::string gold = entry.text("Buy_Gold"); !gold.empty())
            {
                item.kind = T_PayData::kGemPurchase;
                item.resource = E_Pay_Gold;
                // A share of the player's capacity and not an amount: 0.5 stands for half of it,
                // and _fillResourceCard turns it into gold.
                item.second = static_cast<float>(std::strtod(gold.c_str(), nullptr));
            }
            else if (const std::string elixir = entry.text("Buy_Crystal"); !elixir.empty())
            {
                item.kind = T_PayData::kGemPurchase;
                item.resource = E_Pay_Elixir;
                item.second = static_cast<float>(std::strtod(elixir.c_str(), nullptr));
            }
            else
                continue;
        }
        else if (group.type == kProtectGroup)
        {
            if (!splitPair(entry.text("Buy_Protect"), first, second))
                continue;
            // For protection, first is the price in gems and second the number shown in the time
            // text and the tip.
            item.kind = T_PayData::kGemPurchase;
            item.first = static_cast<float>(std::strtod(first.c_str(), nullptr));
            item.second = static_cast<float>(std::atoi(second.c_str()));
        }
        else
        {
            // This branch has no way to skip an entry, so the id and the item pushed below always
            // land at the same index, which _showBuildingPage relies on.
            group.buildingIds.push_back(static_cast<uint16_t>(entry.integer("Id")));
            if (!item.icon.empty())
            {
                // A building row shows either the plain picture or its grey twin, depending on
                // what the player may build, so both are put into the texture cache.
                engine::TextureCache::shared().addImage(item.icon);
                engine::TextureCache::shared().addImage(grayTwin(item.icon));
            }
        }
        group.items.push_back(std::move(item));
    }
    // The key is one byte, so a type must fit into 0 to 255: 300 would be stored under 44. A later
    // group with the same type replaces the earlier one.
    m_groups[static_cast<uint8_t>(group.type)] = std::move(group);
}

void ShopFrame::_initUI()
{
    // The table comes first because the group buttons take their tags and pictures from it. If it
    // cannot be read, the layout is not bound either.
    if (!_loadConfig())
        return;
    FormBase::_initUI();
    D_Frame* const layout = m_pFrame.get();
    if (!layout)
        return;
    m_pBackCtrl = frame::find(layout, "BackImg");
    frame::onRelease(m_pBackCtrl, this, &ShopFrame::_ctrlClick);
    if (!(m_pTopLeftCtrl = frame::find(layout, "ImgTopLeft")))
        return;
    m_pFreeGemCtrl = frame::find(layout, "FreeGemImg");
    frame::onRelease(m_pFreeGemCtrl, this, &ShopFrame::_ctrlClick);
    if (!(m_pMainCanvas = frame::find<D_Canvas>(layout, "MainCanvas")))
        return;

    // Button n belongs to the nth group in the order of the map, and _setText numbers the names
    // the same way. The tag carries the group's type, from which _mainListClick sets the current
    // page. The first button that is not found ends the loop, leaving later groups without a
    // handler.
    auto group = m_groups.begin();
    for (int n = 1; group != m_groups.end(); ++n, ++group)
    {
        D_Control* button = frame::find(m_pMainCanvas, numbered("MainCanvas_", n));
        if (!button)
            break;
        button->setTag(group->second.type);
        frame::onRelease(button, this, &ShopFrame::_mainListClick);
        D_Control* picture = frame::find(button, "ItemImage");
        if (!picture)
            break;
        frame::setImage(picture, group->second.image);
    }

    m_pSubCanvas = frame::find<D_Canvas>(layout, "SubCanvas");
    m_pBuildingList = frame::find<D_ListBox>(m_pSubCanvas, "SubListBox");
    m_pResourceList = frame::find<D_ListBox>(m_pSubCanvas, "SubListBox_1");
    auto* bottom = frame::find<D_Canvas>(m_pSubCanvas, "ButtomCanvas");
    m_pCrystalLabel = frame::find<D_Label>(bottom, "CrystalCanvas.Label");
    if ((m_pChatCtrl = frame::find(bottom, "ChatCanvas")))
    {
        frame::onRelease(m_pChatCtrl, this, &ShopFrame::_ctrlClick);
        frame::setText(frame::find(m_pChatCtrl, "Label"), GetTextInfo(kChatText));
        // Languages 1 and 2 keep the chat picture of the layout.
        if (g_Lang == 0 || g_Lang > kEnglishLanguage)
            frame::setImage(frame::find(m_pChatCtrl, "Image"), kOtherChatPicture);
    }
    m_pStoreCtrl = frame::find(bottom, "MvpCanvas");
    frame::onRelease(m_pStoreCtrl, this, &ShopFrame::_ctrlClick);
    m_pMoneyLabel = frame::find<D_Label>(bottom, "MoneyCanvas.Label");
    m_pCashLabel = frame::find<D_Label>(bottom, "CashCanvas.Label");

    // The prices of the gem packages are drawn in the bitmap font, at the size of the resource cards' prices.
    if (D_Canvas* row = m_pResourceList ? m_pResourceList->GetTemplate() : nullptr)
    {
        // The change is made on the list's template, not on rows already shown. If the label that
        // lends its size is not there, the prices still get the font and keep their own size.
        const auto* sizing =
            frame::find<D_Label>(row, "ItemCanvas_1.ItemCreateCanvas_2.ProduceCanvs_Buttom.ProduceLabel");
        for (const char* path : {"ItemCanvas_1.ItemCreateCanvas_1.ProduceCanvs_Buttom.ProduceLabel",
                                 "ItemCanvas_2.ItemCreateCanvas_1.ProduceCanvs_Buttom.ProduceLabel"})
            if (auto* price = frame::find<D_Label>(row, path))
            {
                price->SetBmpFont(kPriceFont);
                if (sizing)
                    price->SetFontSize(sizing->GetFontSize());
            }
    }
}

void ShopFrame::_setText()
{
    BaseFrame::_setText();
    SetTitle(GetTextInfo(kTitleText));
    frame::setVisible(m_pTopLeftCtrl, false);
    int n = 1;
    // n has to advance once per group, as in _initUI, or a name would land on another group's
    // button.
    for (const auto& [type, group] : m_groups)
    {
        D_Control* name = frame::find(frame::find(m_pMainCanvas, numbered("MainCanvas_", n++)), "NameLabel");
        if (!name)
            break;
        frame::setText(name, GetTextInfo(static_cast<unsigned>(group.nameText)));
    }
}

// Opens the page of the tapped button, whose tag is the group's type. The group must be set before
// the refresh, which reads it to choose the page. A type without a group leaves the title as it
// was and shows a sub page with emptied lists.
void ShopFrame::_mainListClick(D_Control* control)
{
    if (!control)
        return;
    m_currentGroup = control->getTag();
    if (const T_ShopData* group = _currentGroupData())
        SetTitle(GetTextInfo(static_cast<unsigned>(group->nameText)));
    _refreshShopSubData(false);
}

void ShopFrame::_ctrlClick(D_Control* control)
{
    // Besides guarding the call, this keeps a null control from matching a member below that was
    // never bound.
    if (!control)
        return;
    PlatformImpl* platform = PlatformImpl::getInstance();
    if (control == m_pBackCtrl)
    {
        m_currentGroup = E_SHOPTYPE_Main;
        SetTitle(GetTextInfo(kTitleText));
        _refreshShopSubData(false);
    }
    else if (control == m_pFreeGemCtrl)
        platform->TapjoyLink(std::to_string(GetMainPlayer()->GetUserId()).c_str());
    else if (control == m_pChatCtrl)
    {
        // Live chat is offered in languages 1 and 2, and in the language of third-party accounts
        // only if the service has it for this game. Everyone else is sent to the page for
        // reporting a problem. On the resource page the chat opens at the address for payments.
        const bool liveChat =
            g_Lang == kChineseLanguage || g_Lang == kEnglishLanguage ||
            (g_Lang == kLangThirdPartyAccounts && ServiceConfig::singleton()->hasShopLiveChat(g_GameID));
        if (liveChat)
            platform->BrowserToJump(
                (m_currentGroup == kResourceGroup ? g_strPayLiveChatUrl : g_strLiveChatSupportUrl).c_str());
        else
            platform->OpenGrowserSkip(g_strSubmitBugUrl.c_str());
    }
    else if (control == m_pStoreCtrl)
        platform->BuyItemThird();
}

void ShopFrame::_subListClick(D_Control*) {}

const T_ShopData* ShopFrame::_currentGroupData() const
{
    // Checked before the cast, which would otherwise fold 260 onto group 4.
    if (m_currentGroup < 0 || m_currentGroup > UINT8_MAX)
        return nullptr;
    const auto group = m_groups.find(static_cast<uint8_t>(m_currentGroup));
    return group == m_groups.end() ? nullptr : &group->second;
}

// Shows the page that m_currentGroup names, building its rows anew. With all set, the player's
// numbers and the building counts are brought up to date first. UpdatePlayerInfoData may call back
// into this method on the resource page, but it passes false, so the calls do not go round in a
// circle.
void ShopFrame::_refreshShopSubData(bool all)
{
    if (all)
    {
        for (E_UpdatePlayerType type : {E_UpdatePlayerType::Gold, E_UpdatePlayerType::Elixir, E_UpdatePlayerType::Gems})
            UpdatePlayerInfoData(type, false);
        RefreshBuildNum(false);
    }
    // The main page has no rows to build: its buttons were filled by _initUI, so switching the
    // visibility is enough.
    if (m_currentGroup == E_SHOPTYPE_Main)
    {
        frame::setVisible(m_pMainCanvas, true);
        frame::setVisible(m_pSubCanvas, false);
        frame::setVisible(m_pBackCtrl, false);
        frame::setVisible(m_pFreeGemCtrl, g_bTapJoy);
        return;
    }
    // Both lists are emptied, whichever page comes next, so no rows of the previous group are left
    // behind.
    for (D_ListBox* list : {m_pBuildingList, m_pResourceList})
        if (list)
            list->RemoveAll();
    frame::setVisible(m_pMainCanvas, false);
    frame::setVisible(m_pSubCanvas, true);
    frame::setVisible(m_pBackCtrl, true);
    frame::setVisible(m_pFreeGemCtrl, false);
    const T_ShopData* group = _currentGroupData();
    if (!group)
        return;
    if (m_currentGroup == kResourceGroup)
        _showResourcePage(*group);
    else if (m_currentGroup == kProtectGroup)
        _showProtectPage(*group);
    else
        _showBuildingPage(*group);
}

void ShopFrame::_showResourcePage(const T_ShopData& group)
{
    frame::setVisible(m_pResourceList, true);
    frame::setVisible(m_pBuildingList, false);
    if (!m_pResourceList)
        return;
    D_Canvas* row = nullptr;
    for (size_t i = 0; i < group.items.size(); ++i)
    {
        // Two cards share a row: item 0 opens a row on the left, item 1 joins it on the right and
        // item 2 opens the next. The right card is hidden when the row is made and shown again
        // only if an item fills it, so three items leave the last place blank.
        const bool left = i % 2 == 0;
        if (left)
        {
            row = m_pResourceList->Append(false);
            frame::setVisible(frame::find(row, "ItemCanvas_2"), false);
        }
        auto* card = frame::find<D_Canvas>(row, left ? "ItemCanvas_1" : "ItemCanvas_2");
        if (!card)
            continue;
        card->setVisible(true);
        // The tag is the item's index in the group, unlike a building row, whose tag is the
        // building id.
        card->setTag(static_cast<int>(i));
        frame::onRelease(card, this, &ShopFrame::_subListClick);
        const T_PayData& item = group.items[i];
        if (item.kind == T_PayData::kGemPackage)
            _fillGemPackageCard(card, item);
        else
            _fillResourceCard(card, item);
    }
}

void ShopFrame::_fillResourceCard(D_Canvas* card, const T_PayData& item)
{
    frame::setVisible(frame::find(card, "ItemCreateCanvas_1"), false);
    auto* face = frame::find<D_Canvas>(card, "ItemCreateCanvas_2");
    frame::setVisible(face, true);
    D_Control* picture = frame::find(face, "ItemImage");
    frame::setImage(picture, item.icon);

    const Player* player = GetMainPlayer();
    int amount = static_cast<int>(item.second);
    bool available = true;
    if (item.resource == E_Pay_Gold || item.resource == E_Pay_Elixir)
    {
        const bool gold = item.resource == E_Pay_Gold;
        const int stored = gold ? player->GetMoney() : player->GetCrystal();
        const int capacity = gold ? player->GetMaxMoney() : player->GetMaxCrystal();
        // Exactly 1 means filling the store: with 400 of 1000 stored the amount is 600, and a full
        // store greys the card. Any other share is taken of the whole capacity: 0.5 gives 500,
        // which fits on top of 400 but not on top of 600, as 1100 is more than 1000.
        if (item.second == 1.0f)
        {
            amount = capacity - stored;
            available = amount != 0;
        }
        else
        {
            amount = static_cast<int>(static_cast<float>(capacity) * item.second);
            // Added in long long, so two large numbers cannot overflow an int before the
            // comparison.
            available = static_cast<long long>(stored) + amount <= capacity;
        }
    }
    D_Control* price = frame::find(face, "ProduceCanvs_Buttom.ProduceLabel");
    frame::setText(price, number(player->ProduceExchange(amount, item.resource)));
    frame::setText(frame::find(face, "Canvs_Top.Label_1"), GetTextInfo(static_cast<unsigned>(item.nameText)));
    D_Control* background = frame::find(face, "ImageBkg");
    frame::setImage(background, kResourceCardBackground);
    frame::setGray(background, !available);
    frame::setGray(picture, !available);
    D_Control* tip = frame::find(face, "Canvs_Top.Label_2");
    // An unavailable card hides its tip, so the text is filled in only when it will be seen; the
    // price stays visible either way.
    if (available)
        frame::setText(tip, tipText(item, m_currentGroup, amount));
    frame::setVisible(tip, available);
    frame::setVisible(price, true);
}

void ShopFrame::_fillGemPackageCard(D_Canvas* card, const T_PayData& item)
{
    frame::setVisible(frame::find(card, "ItemCreateCanvas_2"), false);
    auto* face = frame::find<D_Canvas>(card, "ItemCreateCanvas_1");
    frame::setVisible(face, true);
    D_Control* price = frame::find(face, "ProduceCanvs_Buttom.ProduceLabel");
    D_Control* bonus = frame::find(face, "Canvs_Right");
    auto* original = frame::find<D_Label>(face, "Canvs_Left.Label_Src");
    D_Control* line = frame::find(face, "Canvs_Left.LineImage");
    D_Control* hot = frame::find(face, "ImageHot");
    frame::setImage(frame::find(face, "ItemImage"), item.icon);

    // Without a record for the product, the card falls back on the shop's own table: the entry
    // "4.99,500" shows 500 gems for "USD 4.99", with no bonus and no hot mark.
    const T_CashShopInfo* record = StaticDB::singleton()->GetCashShopInfo(item.productId);
    if (!record)
    {
        frame::setVisible(line, false);
        frame::setVisible(original, false);
        frame::setText(frame::find(face, "Canvs_Left.Label"), number(static_cast<int>(item.second)));
        frame::setVisible(bonus, false);
        frame::setVisible(hot, false);
        frame::setText(price, formatted("USD %.2f", item.first));
        return;
    }
    // With 500 points and 50 free ones, the card strikes through 500, shows a bonus of 10% and
    // gives 550 as the total. The share is rounded to a whole number: 120 free on 2500 is 4.8 and
    // shows as 5%.
    if (record->freePoint > 0)
    {
        // The gems without the bonus, struck through by the line stretched over their text.
        frame::setText(original, number(record->point));
        frame::setVisible(original, true);
        // The width is tested because the scale below divides by it.
        if (original && line && line->getContentSize().width > 0)
        {
            const float textWidth = original->getFontContentSize().width;
            const float scale = std::trunc(textWidth / line->getContentSize().width);
            line->setScaleX(scale);
            line->setPosition(original->getPosition().x + (scale - 1) * 0.5f * textWidth, line->getPosition().y);
        }
        frame::setVisible(line, true);
        // A product without gems of its own shows no share.
        const int percent =
            record->point > 0 ? static_cast<int>(std::lround(record->freePoint * 100.0 / record->point)) : 0;
        frame::setText(frame::find(bonus, "Label_1"), number(percent) + "%");
        frame::setText(frame::find(bonus, "Label_2"), GetTextInfo(kBonusText));
        frame::setVisible(bonus, true);
    }
    else
    {
        frame::setVisible(line, false);
        frame::setVisible(original, false);
        frame::setVisible(bonus, false);
    }
    // Set on both outcomes, so the mark does not depend on what the layout shows by default.
    frame::setVisible(hot, record->flag == T_CashShopInfo::FlagHotOffer);
    frame::setText(frame::find(face, "Canvs_Left.Label"), number(record->point + record->freePoint));
    frame::setText(price, localPrice(*record));
}

// Fills the building list with one card per protection entry. An entry of "100,24" shows a price
// of 100, and 24 goes both into the time text and into the tip. An entry whose row lacks the card
// is skipped, though its row stays in the list.
void ShopFrame::_showProtectPage(const T_ShopData& group)
{
    frame::setVisible(m_pBuildingList, true);
    frame::setVisible(m_pResourceList, false);
    if (!m_pBuildingList)
        return;
    for (size_t i = 0; i < group.items.size(); ++i)
    {
        const T_PayData& item = group.items[i];
        D_Canvas* row = m_pBuildingList->Append(false);
        auto* card = frame::find<D_Canvas>(row, "ItemCanvas_1.ItemCreateCanvas");
        if (!card)
            continue;
        frame::setText(frame::find(card, "NameLabel"), GetTextInfo(static_cast<unsigned>(item.nameText)));
        D_Control* picture = frame::find(card, "ItemImage");
        if (item.icon.empty())
            frame::setVisible(picture, false);
        else
            frame::setImage(picture, item.icon);
        const bool shield = m_currentGroup == kProtectGroup;
        D_Control* time = frame::find(card, "TimeLabel");
        frame::setVisible(frame::find(card, "TimeImage"), shield);
        frame::setVisible(time, shield);
        if (shield)
            frame::setText(time,
                           fillTextPattern(GetTextInfo(kShieldTimeText), {number(static_cast<int>(item.second))}));
        if (item.kind == T_PayData::kGemPurchase)
            frame::setImage(frame::find(card, "ProduceCanvs.ProduceImage"), kGemPicture);
        if (item.resource < E_Pay_Gold)
            frame::setText(frame::find(card, "ProduceCanvs.ProduceLabel"), number(static_cast<int>(item.first)));
        frame::setVisible(frame::find(card, "TipLabel_1"), false);
        D_Control* background = frame::find(card, "ImageBkg");
        frame::setImage(background, kCardBackground);
        frame::setGray(background, false);
        D_Control* tip = frame::find(card, "TipLabel");
        frame::setText(tip, tipText(item, m_currentGroup, static_cast<int>(item.second)));
        frame::setVisible(tip, true);
        card->setTag(static_cast<int>(i));
        frame::onRelease(card, this, &ShopFrame::_subListClick);
    }
}

void ShopFrame::_showBuildingPage(const T_ShopData& group)
{
    frame::setVisible(m_pBuildingList, true);
    frame::setVisible(m_pResourceList, false);
    if (!m_pBuildingList)
        return;
    for (size_t i = 0; i < group.buildingIds.size(); ++i)
    {
        D_Canvas* row = frame::find<D_Canvas>(m_pBuildingList->Append(false), "ItemCanvas_1");
        if (!row)
            continue;
        row->setVisible(true);
        // Each id has the entry at its own place in the group.
        _fillBuildingRow(row, group.buildingIds[i], i < group.items.size() ? group.items[i].icon : std::string());
    }
}

// Fills both sides of one building's row. The front ends in one of two looks. It is coloured when
// another building may be placed and its requirements are met. It is grey, with a tip giving the
// reason, when a requirement is unmet, when the allowed number is reached, or when the city
// centre's level does not allow the building yet. Both sides must exist, or the row is left as it
// came.
void ShopFrame::_fillBuildingRow(D_Canvas* row, uint16_t id, const std::string& icon)
{
    auto* front = frame::find<D_Canvas>(row, "ItemCreateCanvas");
    auto* back = frame::find<D_Canvas>(row, "ItemInfoCanvas");
    if (!front || !back)
        return;
    // _listInfoClick reads the id back from this tag when it fills the other side.
    front->setTag(id);
    frame::onRelease(front, this, &ShopFrame::_subListClick);
    frame::onRelease(back, this, &ShopFrame::_listInfoClick);
    back->setVisible(false);
    // Marks the back as not yet written; its texts are looked up only when the row is first turned
    // over.
    frame::setTag(frame::find(back, "NameLabel"), kUnfilledTag);
    front->setVisible(true);
    front->setScaleX(1);
    frame::setVisible(frame::find(front, "TipLabel"), false);
    D_Control* info = frame::find(front, "InfoImage");
    frame::setVisible(info, true);
    frame::setTag(info, id);
    // The info picture turns the row over, and a tap anywhere on the back turns it back again,
    // through the same handler.
    frame::onRelease(info, this, &ShopFrame::_listInfoClick);
    D_Control* picture = frame::find(front, "ItemImage");
    frame::setVisible(picture, true);
    frame::setVisible(frame::find(front, "TimeImage"), true);

    const Player* player = GetMainPlayer();
    // A new building starts at level 1, so its price, time and requirements are all those of level
    // 1.
    const T_PayInfo pay = player->GetPayInfoBuilding(id, 1);
    D_Control* payPictureCtrl = frame::find(front, "ProduceCanvs.ProduceImage");
    frame::setVisible(payPictureCtrl, true);
    frame::setImage(payPictureCtrl, payPicture(pay.payType));
    D_Control* price = frame::find(front, "ProduceCanvs.ProduceLabel");
    frame::setText(price, number(pay.cost));

    const T_BuildLvlInfo* firstLevel = StaticDB::singleton()->GetBuildLvlInfo(id, 1);
    const int seconds = firstLevel ? firstLevel->buildTime : 0;
    D_Control* time = frame::find(front, "TimeLabel");
    // A build time of 0, or a level without a record, shows a fixed text in place of a formatted
    // time.
    frame::setText(time, seconds > 0 ? FormateTime(static_cast<unsigned>(seconds), E_FormateTime_Second)
                                     : std::string(GetTextInfo(kNoTimeText)));

    D_Control* tip = frame::find(front, "TipLabel_1");
    D_Control* count = frame::find(front, "NumLabel");
    const int allowed = player->GetBuildingMaxNumByID(id);
    bool greyed = false;
    if (allowed > 0)
    {
        const int built = player->GetBuildingNumByID(id);
        // Two built out of three allowed reads "2/3".
        frame::setText(count, number(built) + "/" + number(allowed));
        if (built < allowed)
        {
            // Only the first unmet requirement is named, even if several are; the next one appears
            // once this one is met.
            if (const auto* missing = firstMissingRequirement(*player, firstLevel))
            {
                const auto [required, level] = *missing;
                frame::setText(tip,
                               fillTextPattern(GetTextInfo(kRequirementText),
                                               {number(level), buildingName(static_cast<unsigned short>(required))}));
                if (tip)
                    tip->SetEvtPriority(0);
                greyed = true;
            }
            if (!greyed)
            {
                frame::setImage(picture, icon);
                for (D_Control* background : {frame::find(front, "ImageBkg"), frame::find(back, "ImageBkg")})
                {
                    frame::setImage(background, kCardBackground);
                    frame::setGray(background, false);
                }
                frame::setImage(info, kInfoPicture);
                frame::setGray(info, false);
                frame::setVisible(tip, false);
                // A price beyond the player's means turns red but does not grey the row. Greyed
                // rows get a white price below, whatever the player owns.
                const bool affordable = player->getPlayerResourceByType(pay.payType) >= pay.cost;
                frame::setColor(price, affordable ? kWhite : kRed);
            }
        }
        else
        {
            // The allowed number is what the player may have now, the limit a second bound. With 2
            // built and 2 allowed, a limit of 5 says that more come later, and a limit of 2 that
            // all are built.
            const bool more = built < player->GetBuildingLimitNumByID(id);
            frame::setText(tip, GetTextInfo(more ? kMoreLaterText : kAllBuiltText));
            greyed = true;
        }
    }
    else if (const int level = player->GetLimitLvl(id); level != 0)
    {
        // Nothing may be built yet, and a level is known at which that changes: the tip names the
        // city centre and this level. A count out of 0 would say nothing, so it is hidden.
        frame::setText(tip, fillTextPattern(GetTextInfo(kRequirementText),
                                            {number(level), buildingName(StaticDB::singleton()->GetCityCenterId())}));
        frame::setVisible(count, false);
        greyed = true;
    }
    if (greyed)
    {
        // Without an icon there is no grey twin to name, so the picture is left as it is.
        if (!icon.empty())
            frame::setImage(picture, grayTwin(icon));
        for (D_Control* background : {frame::find(front, "ImageBkg"), frame::find(back, "ImageBkg")})
        {
            frame::setImage(background, kCardBackground);
            frame::setGray(background, true);
        }
        frame::setImage(info, kInfoPicture);
        frame::setGray(info, true);
        frame::setColor(price, kWhite);
        for (D_Control* shown : {price, time, tip, frame::find(front, "NameLabel")})
            frame::setVisible(shown, true);
        // The count was written only if some are allowed, so only then is it shown.
        frame::setVisible(count, allowed > 0);
    }
    frame::setText(frame::find(front, "NameLabel"), buildingName(id));
}

void ShopFrame::_listInfoClick(D_Control* control)
{
    if (!control)
        return;
    // The tap comes either from the back, a canvas whose own canvas is the row, or from the info
    // picture, which lies one level deeper inside the front. The second case therefore climbs two
    // steps to reach the same row.
    D_Canvas* row = control->GetType() == D_CtrlType::Canvas || control->GetType() == D_CtrlType::Custom
                        ? control->GetCanvas()
                        : (control->GetCanvas() ? control->GetCanvas()->GetCanvas() : nullptr);
    auto* front = frame::find<D_Canvas>(row, "ItemCreateCanvas");
    auto* back = frame::find<D_Canvas>(row, "ItemInfoCanvas");
    if (!front || !back)
        return;
    using namespace engine::act;
    D_Canvas* turning = front;
    if (!back->isVisible())
    {
        D_Control* name = frame::find(back, "NameLabel");
        // The texts are looked up once; the changed tag lets later turns of the same row skip
        // this, until _fillBuildingRow resets it.
        if (name && name->getTag() == kUnfilledTag)
        {
            const T_BuildInfo* info = StaticDB::singleton()->GetBuildInfo(static_cast<unsigned short>(front->getTag()));
            frame::setText(name, GetTextInfo(info ? info->nameText : 0));
            frame::setText(frame::find(back, "ContentLabel"), GetTextInfo(info ? info->descriptionText : 0));
            name->setTag(kFilledTag);
        }
    }
    else
        turning = back;
    // First half of the turn: the visible side shrinks to no width in 0.15 seconds, then the
    // callback swaps the sides and widens the other one, 0.3 seconds in all.
    turning->runAction(sequence(
        {scaleTo(kFlipSeconds, 0, 1), callWithNode([this](engine::Node* node) { _listItemRotationEndEvt(node); })}));
}

void ShopFrame::_listItemRotationEndEvt(engine::Node* node)
{
    auto* side = dynamic_cast<D_Control*>(node);
    if (!side)
        return;
    // The name of the side that has just closed tells which one opens. A node with any other name
    // is left alone.
    const char* other = side->GetName() == "ItemCreateCanvas" ? "ItemInfoCanvas"
                        : side->GetName() == "ItemInfoCanvas" ? "ItemCreateCanvas"
                                                              : nullptr;
    if (!other)
        return;
    side->setVisible(false);
    // Hidden first and then restored to full width, so the side is not seen jumping back and is
    // ready for its next turn.
    side->setScaleX(1);
    D_Control* opposite = frame::find(side->GetCanvas(), other);
    if (!opposite)
        return;
    // The opening side must start at no width before it is shown, or it would flash at full size.
    opposite->setScaleX(0);
    opposite->runAction(engine::act::scaleTo(kFlipSeconds, 1, 1));
    opposite->setVisible(true);
}

// Put together anew for each use, so it picks up the label as it is bound at that moment.
ShopFrame::Counter ShopFrame::_moneyCounter()
{
    return {m_pMoneyLabel, m_moneyStep, &PlayerBase::GetMoney, kMoneyTick, &ShopFrame::_playUpdateMoneyAnim};
}

ShopFrame::Counter ShopFrame::_crystalCounter()
{
    return {m_pCrystalLabel, m_crystalStep, &PlayerBase::GetCrystal, kCrystalTick, &ShopFrame::_playUpdateCrystalAnim};
}

// Brings one of the player's numbers up to date on its label. Gold and elixir can count towards
// the new value, while gems are written at once. Writing a value directly during a running count
// also ends that count, as the next tick finds the label already equal to the value.
void ShopFrame::UpdatePlayerInfoData(E_UpdatePlayerType type, bool animated)
{
    const Player* player = GetMainPlayer();
    switch (type)
    {
    case E_UpdatePlayerType::Gold:
    case E_UpdatePlayerType::Elixir:
    {
        const Counter counter = type == E_UpdatePlayerType::Gold ? _moneyCounter() : _crystalCounter();
        if (!counter.label)
            break;
        if (animated)
            _startCounting(counter);
        else
            counter.label->SetText(number((player->*counter.value)()).c_str());
        break;
    }
    case E_UpdatePlayerType::Gems:
        frame::setText(m_pCashLabel, number(player->GetCredit()));
        break;
    default:
        break;
    }
    // The cards of the resource page depend on what is stored and how much fits, so an update
    // while that page is open builds it again.
    if (IsShow() && m_currentGroup == kResourceGroup)
        _refreshShopSubData(false);
}

// Starts a count towards the player's current value, or gives a running one a new pace. A step of
// 0 means that no count is running, so only then is the tick scheduled. A second change during a
// count keeps the schedule and just works out the step again.
void ShopFrame::_startCounting(const Counter& counter)
{
    if (counter.step == 0)
    {
        engine::Scheduler::Target target(this);
        // The scheduler is not to hold the frame alive for the sake of a count; the destructor
        // cancels the tick.
        target.retained = false;
        engine::Scheduler::shared().schedule(
            target, counter.tick, kCountSeconds,
            [this, handler = counter.tickHandler](float seconds) { (this->*handler)(seconds); });
    }
    D_Label* label = counter.label;
    // A pulse that is still running is kept. scaleBy multiplies the scale found at its start, so
    // beginning again in mid-swell would make the label grow from there.
    if (!label->getActionByTag(kSwellTag) || !label->isRunning())
    {
        label->stopActionByTag(kSwellTag);
        engine::IntervalAction* swell = engine::act::scaleBy(kSwellSeconds, kSwellFactor);
        engine::Action* pulse = engine::act::repeatForever(engine::act::sequence({swell, swell->reverse()}));
        pulse->setTag(kSwellTag);
        label->runAction(pulse);
    }
    const int value = (GetMainPlayer()->*counter.value)();
    const int shown = labelNumber(label);
    // Division drops the fraction: with 10 steps, a gap of 95 gives 9 per tick, and a gap of 4
    // gives 0, which is raised to 1 or lowered to -1 so that the count moves and the step still
    // marks it as running. Equal numbers give -1, which does no harm: the first tick compares
    // before it adds.
    counter.step = (value - shown) / kCountSteps;
    if (counter.step == 0)
        counter.step = value > shown ? 1 : -1;
}

// Moves the label one step closer to the player's value. The value is read afresh on each tick, so
// the count ends at the latest one even if it changed on the way.
void ShopFrame::_countTick(const Counter& counter)
{
    D_Label* label = counter.label;
    if (!label)
        return;
    const int value = (GetMainPlayer()->*counter.value)();
    int shown = labelNumber(label);
    if (shown == value)
    {
        // Back to 0, the mark of no running count; otherwise the next _startCounting would not
        // schedule its tick.
        counter.step = 0;
        engine::Scheduler::shared().unschedule(this, counter.tick);
        label->stopActionByTag(kSwellTag);
        // The pulse may have been stopped in mid-swell, so the size is put back by hand.
        label->setScale(1.0f);
        return;
    }
    shown += counter.step;
    // Stops at the value: 990 plus a step of 50 would pass 1000 and becomes 1000. If the value has
    // meanwhile moved to the other side, the label jumps to it: with 500 shown, a step of 20 and a
    // value now at 300, the smaller of 520 and 300 is taken.
    shown = counter.step < 0 ? std::max(shown, value) : std::min(shown, value);
    label->SetText(number(shown).c_str());
}

void ShopFrame::_playUpdateMoneyAnim(float)
{
    _countTick(_moneyCounter());
}

void ShopFrame::_playUpdateCrystalAnim(float)
{
    _countTick(_crystalCounter());
}

// Counts the buildings that the player could place now and shows the number on the group buttons
// and in the game frame. Loading the table here lets the total be worked out with the shop closed;
// the badges are touched only while it is shown and bound.
void ShopFrame::RefreshBuildNum(bool)
{
    if (!_loadConfig())
        return;
    m_buildableNum = 0;
    int n = 0;
    // A frame left unbound (its configuration could not be read when it was first shown) has no controls to mark.
    const bool marking = IsShow() && m_pMainCanvas;
    for (const auto& [type, group] : m_groups)
    {
        // Groups outside kCountedGroups get no badge, and they do not advance the badge number n
        // either.
        if (std::find(std::begin(kCountedGroups), std::end(kCountedGroups), type) == std::end(kCountedGroups))
            continue;
        ++n;
        // Kinds are counted, not free places: a building of which three more are allowed adds 1.
        const int count = static_cast<int>(std::count_if(group.buildingIds.begin(), group.buildingIds.end(),
                                                         [this](uint16_t id) { return _isBuildable(id); }));
        m_buildableNum += count;
        if (!marking)
            continue;
        // A button without its badge ends the count too: the groups after it are left out of the total.
        D_Control* badge = frame::find(m_pMainCanvas, numbered("MainCanvas_", n) + ".NumCanvas");
        D_Control* label = frame::find(badge, "Label");
        if (!badge || !label)
            break;
        badge->setVisible(count > 0);
        if (count > 0)
            frame::setText(label, number(count));
    }
    // The game frame may not exist yet; the total stays in m_buildableNum in any case.
    if (g_pGameFrame)
        g_pGameFrame->SetShopNum(m_buildableNum);
}

// Holds under the same conditions that give a building row its coloured look: fewer built than
// allowed, and no unmet requirement for level 1. The price plays no part, so a building that the
// player cannot yet afford is counted too.
bool ShopFrame::_isBuildable(uint16_t id) const
{
    const Player* player = GetMainPlayer();
    const int allowed = player->GetBuildingMaxNumByID(id);
    if (allowed <= 0 || player->GetBuildingNumByID(id) >= allowed)
        return false;
    return !firstMissingRequirement(*player, StaticDB::singleton()->GetBuildLvlInfo(id, 1));
}
