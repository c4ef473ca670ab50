/*
 * Keeps a list row in step with the guild's data and turns its taps into a request, a shop or a
 * callback. createCell loads the layout, bindController keeps the label texts as templates, and
 * setGuildTechID formats them, again for each record that a reused row is given. Of the record the
 * row stores just the id and the kind. Config and guild data are read afresh at each fill and each
 * buy tap, so a tap may meet a state that the row does not show yet.
 */
#include "screens/guild/GuildTechCell.h"

#include "city/CCityBuildManager.h"
#include "data/settings/ClientGlobalManager.h"
#include "data/social/CorpsConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/guild/GuildDataManager.h"
#include "screens/guild/BuyGuildBufferUI.h"
#include "screens/guild/GuildMainUI.h"
#include "ui/TipUIMgr.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUISprite.h"

namespace
{
constexpr int kGuildHall = 5;
constexpr int kStartBuff = 0; // The member's purchase sends 1 in its place.

const MySelfGuildInfo& ownGuild()
{
    return GuildDataManager::singleton()->getPlayerGuildInfo();
}

bool isOfficer(const MySelfGuildInfo& guild)
{
    return guild.ownJob == E_GuildJob_Leader || guild.ownJob == E_GuildJob_Assistant;
}

// Another technology's flag is on offer while some of its stock is left.
bool otherBuffOnSale(const MySelfGuildInfo& guild)
{
    // Does not compare ids: both callers have already ruled out that the active flag is the row's
    // own.
    return guild.activeBuffId != 0 && guild.activeBuffValue != 0;
}

// The first guild hall of the player's city, 0 without one.
int guildHallIndex()
{
    const CCityBuildManager* buildings = GetMainPlayer()->GetBuildManager();
    const std::vector<int>* halls = buildings ? buildings->getIdxListByTypeID(kGuildHall) : nullptr;
    return halls && !halls->empty() ? halls->front() : 0;
}
} // namespace

GuildTechCell* GuildTechCell::createCell(int index, int id, TechTypeEnum type)
{
    auto* cell = engine::make<GuildTechCell>();
    if (!cell->loadLayoutAtCorner(SC_CCB_FILE_PATH))
        return nullptr;
    cell->setTouchEnabled(true);
    // Comes after the load because it formats the label templates that bindController has kept.
    cell->setGuildTechID(index, id, type);
    return cell;
}

void GuildTechCell::bindController(UIMembers& members)
{
    members.onTap("m_pBtn_1", [this] { onBuyBuffBtnClicked(); });
    members.onTap("m_pBtn_2", [this] { onUpgradeBtnClicked(); });
    members.onTap("m_pBtnRoot", [this] { onUpgradeBtnClicked(); });
    m_pBtn_1 = members.find<CUIButton>("m_pBtn_1");
    m_pBtn_2 = members.find<CUIButton>("m_pBtn_2");
    m_pImgTechIcon = members.find<CUISprite>("m_pImgTechIcon");
    m_pImgBg_01 = members.find("m_pImgBg_01");
    m_pImgBg_02 = members.find("m_pImgBg_02");
    m_pTextTechCost = members.find<CUILabelBMFont>("m_pTextTechCost");
    // The layout's text is the template for every later fill, so it must be read before
    // setGuildTechID overwrites the label.
    m_strTechCostTID = Widget(m_pTextTechCost).text();
    m_pTextTechName = members.find<CUILabelBMFont>("m_pTextTechName");
    m_strTechNameTID = Widget(m_pTextTechName).text();
    m_pTextTechNum = members.find<CUILabelBMFont>("m_pTextTechNum");
    m_strTechNumTID = Widget(m_pTextTechNum).text();
    m_pTextBtn_1 = members.find<CUILabelBMFont>("m_pTextBtn_1");
    members.localise({"m_pTextBtn_2"});
    if (auto* root = members.find<CUIButton>("m_pBtnRoot"))
        root->setZoomOnTouchDown(false);
}

void GuildTechCell::setGuildTechID(int index, int id, TechTypeEnum type)
{
    // Stripes the list: rows 0, 2 and 4 show the second background, rows 1, 3 and 5 the first.
    Widget(m_pImgBg_01).setVisible(index % 2 != 0);
    Widget(m_pImgBg_02).setVisible(index % 2 == 0);
    m_eTechType = type;
    m_nTechID = id;
    const MySelfGuildInfo& guild = ownGuild();
    const CorpsConfig& rules = *CorpsConfig::singleton();

    std::string nameKey;
    std::string icon;
    const char* caption = SC_BUTTON_TEXT_1;
    int cost = 0;
    int number = 0;
    // Must stay ahead of the greying below, since a reused row may still carry the look of its
    // former record.
    Widget(m_pBtn_1).setEnabled(true, true);

    if (type == TechType_Skill)
    {
        const CorpSkillInfo* tech = rules.getCorpSkillInfoByID(id);
        if (!tech)
            return;
        cost = tech->costMoney;
        icon = tech->imageIcon;
        nameKey = tech->nameId;
        number = tech->num;
        // Example with a record whose num is 50: while its flag is active with 12 left, the row
        // offers buying and shows 12. Once 0 are left it offers starting and shows 50 again, and
        // the button is not greyed.
        if (id == guild.activeBuffId && guild.activeBuffValue > 0)
        {
            caption = SC_BUTTON_TEXT_2;
            number = guild.activeBuffValue;
        }
        else if (id != guild.activeBuffId && m_pBtn_1)
        {
            // Only a look: the button's action checks again, and explains.
            CUIButton::setGray(!isOfficer(guild) || guild.level < tech->frontId || otherBuffOnSale(guild), m_pBtn_1);
        }
        // A reused row may have hidden its price when it showed the top guild level.
        Widget(m_pTextTechCost).show();
    }
    else if (type == TechType_GuildLevel)
    {
        // For this kind the id is the guild's level, and the price of reaching the next one stands
        // in the current level's record.
        if (const CorpInfo* level = rules.getCorpInfoByID(id))
        {
            nameKey = level->nameId;
            cost = level->upgradeMoney;
            icon = level->imageIcon;
        }
        // The top level has no price.
        Widget(m_pTextTechCost).setVisible(rules.getCorpInfoByID(id + 1) != nullptr);
    }

    Widget(m_pBtn_1).setVisible(type == TechType_Skill);
    Widget(m_pTextTechNum).setVisible(type == TechType_Skill);
    CUISprite::initWithFile(m_pImgTechIcon, icon);
    Widget(m_pTextBtn_1).setTextKey(caption);
    // The price is always coloured: in its entry's colour, white for an entry without one, or as too high a price.
    TextInfo price = formatted(m_strTechCostTID, cost);
    // A price equal to the funds is still affordable: with funds of 500, a cost of 500 keeps its
    // colour and 501 changes it. The tap's check draws the same line.
    const engine::Color3 colour = cost > guild.funds  ? *ClientGlobalManager::singleton()->getUIStyle()
                                  : price.m_bHasColor ? price.m_color.rgb()
                                                      : engine::kWhite;
    price.m_color = {colour.r, colour.g, colour.b, price.m_color.a};
    price.m_bHasColor = true;
    Widget(m_pTextTechCost).setText(price);
    Widget(m_pTextTechName).setText(formatted(m_strTechNameTID, nameKey.empty() ? SSString() : textOf(nameKey)));
    Widget(m_pTextTechNum).setText(formatted(m_strTechNumTID, number));
}

void GuildTechCell::setCallBack(const void* owner, const TouchCallback& callback)
{
    // The owner is only a switch and is never dereferenced. A callback that captures it must be
    // switched off with null before the owner goes, if the row can still be tapped.
    m_pCallBackTarget = owner;
    if (owner)
        m_callBack = callback;
}

void GuildTechCell::onUpgradeBtnClicked()
{
    if (m_pCallBackTarget && m_callBack)
        m_callBack(m_nTechID, m_eTechType);
}

// Starts the technology's flag, or opens the shop while its flag is on offer.
void GuildTechCell::onBuyBuffBtnClicked()
{
    const CorpSkillInfo* tech = CorpsConfig::singleton()->getCorpSkillInfoByID(m_nTechID);
    if (!tech)
        return;
    const MySelfGuildInfo& guild = ownGuild();
    // The order of the tests decides which tip appears when several apply: rank, another flag on
    // offer, guild level, then funds.
    if (m_nTechID != guild.activeBuffId)
    {
        if (!isOfficer(guild))
            return TipUIMgr::singleton()->showSystemTip(GuildMainUI::SC_TECH_LV_UP_TIPS_TID_2);
        if (otherBuffOnSale(guild))
            return TipUIMgr::singleton()->showSystemTip("g_sc_hint_othersell");
        if (guild.level < tech->frontId)
        {
            // frontId is both the level to compare with and the id of that level's record, which
            // gives the tip its name.
            const CorpInfo* level = CorpsConfig::singleton()->getCorpInfoByID(tech->frontId);
            return TipUIMgr::singleton()->showSystemTip(
                formatted(GuildMainUI::SC_TECH_LV_UP_TIPS_TID_1, level ? textOf(level->nameId) : SSString()));
        }
        if (guild.funds < tech->costMoney)
            return TipUIMgr::singleton()->showSystemTip("g_sc_hint_moneyless");
    }
    else if (guild.activeBuffId > 0 && guild.activeBuffValue > 0)
    {
        // The row belongs to the screen being closed, so nothing after this call touches its
        // members.
        GuildMainUI::singleton()->closeUI(false);
        BuyGuildBufferUI::singleton()->show(guildHallIndex(), false);
        return;
    }
    // A flag that has sold out starts again without the checks.
    _startBuff();
}

void GuildTechCell::_startBuff() const
{
    const CorpSkillInfo* tech = CorpsConfig::singleton()->getCorpSkillInfoByID(m_nTechID);
    // The rank is tested again because a sold-out flag gets here without the test in
    // onBuyBuffBtnClicked; others are turned away without a tip.
    if (!tech || !isOfficer(ownGuild()))
        return;
    // The fields follow one another without gaps: the 8-byte user id at 8 ends at 16, and the
    // three 4-byte values at 16, 20 and 24 end at 28.
    MessageWriter(MsgId::BuyGuildFlag, 32)
        .i64(8, ownGuild().ownUserId)
        .i32(16, kStartBuff)
        .i32(20, m_nTechID)
        .i32(24, tech->num)
        .send();
}
