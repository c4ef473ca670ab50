#include "screens/guild/GuildMainUI.h"

#include "Engine/nodes/labels/Label.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "data/social/CorpsConfig.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "player/Player.h"
#include "player/guild/GuildDataManager.h"
#include "screens/guild/GuildCheckCell.h"
#include "screens/guild/GuildDonateCell.h"
#include "screens/guild/GuildMemberCell.h"
#include "screens/guild/GuildTechCell.h"
#include "ui/lists/TableParts.h"
#include "ui/text/CUITextEditor.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUISprite.h"

namespace
{
constexpr int kMemberList = 0;
constexpr int kDonationRanking = 1;

GuildDataManager& guildData()
{
    return *GuildDataManager::singleton();
}

void setVisible(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

bool isOpen(const engine::Node* node)
{
    return node && node->isVisible();
}

// Whole items of a width in a row, or none in a row narrower than one.
int perRow(float rowWidth, float itemWidth)
{
    return itemWidth > 0 ? static_cast<int>(rowWidth / itemWidth) : 0;
}

// Rows of `perRow` items for `count` items; none without room for an item in a row.
int rowsFor(size_t count, int perRow)
{
    if (perRow <= 0)
        return 0;
    const auto columns = static_cast<size_t>(perRow);
    return static_cast<int>((count + columns - 1) / columns);
}
} // namespace

void GuildMainUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnClose", [this] { closeUI(false); });
    members.onTap("m_pBtnBack", [this] { onBackButtonClicked(); });
    members.onTap("m_pBtnTabCheck", [this] { onTabelTypeChanged(Table_Check); });
    members.onTap("m_pBtnTabDonate", [this] { onTabelTypeChanged(Table_Donate); });
    members.onTap("m_pBtnTabMyGuild", [this] { onTabelTypeChanged(Table_MyGuild); });
    members.onTap("m_pBtnTabSTech", [this] { onTabelTypeChanged(Table_Tech); });
    members.onTap("m_pBtnAccuse", [this] { onAccuseButtonClicked(); });
    members.onTap("m_pBtnEdit", [this] { onEditButtonClicked(); });
    members.onTap("m_pBtnDisband", [this] { onDisbandButtonClicked(); });
    members.onTap("m_pBtnInvite", [this] { onInviteButtonClicked(); });
    members.onTap("m_pBtnExit", [this] { onExitButtonClicked(); });
    members.onTap("m_pBtnDonate", [this] { onDonateButtonClicked(); });
    members.onTap("m_pBtnUpgradeTech", [this] { onUpgradeTechButtonClicked(); });
    members.onTap("m_pBtnCreate", [this] { onResetGuildInfoButtonClicked(); });
    members.onTap("m_pBtnDonateRank", [this] { onDonateRankButtonClicked(); });

    m_mapLabelInfo.clear();

    m_pBtnAccuse = members.find("m_pBtnAccuse");
    m_pBtnDisband = members.find("m_pBtnDisband");
    m_pBtnEdit = members.find("m_pBtnEdit");
    m_pBtnExit = members.find("m_pBtnExit");
    m_pBtnInvite = members.find("m_pBtnInvite");
    m_pMainBacklayer = members.find("m_pMainBacklayer");
    m_pImgGuildIcon = members.find<CUISprite>("m_pImgGuildIcon");
    m_pImgUpgradeTechIcon = members.find<CUISprite>("m_pImgUpgradeTechIcon");
    m_pImgFlag = members.find<CUISprite>("m_pImgFlag");
    m_pBtnTabCheck = members.find("m_pBtnTabCheck");
    m_pLayerDonate = members.find("m_pLayerDonate");
    m_pLayerMain = members.find("m_pLayerMain");
    m_pLayerTech = members.find("m_pLayerTech");
    m_pLayerTechInfo = members.find("m_pLayerTechInfo");
    m_pLayerTechList = members.find("m_pLayerTechList");
    m_pLayerCreate = members.find("m_pLayerCreate");
    m_pLayerFlag = members.find("m_pLayerFlag");
    m_pLayerDonateItem = members.find("m_pLayerDonateItem");
    m_pListDonateRank = members.find("m_pListDonateRank");
    m_pBtnUpgradeTech = members.find<CUIButton>("m_pBtnUpgradeTech");
    m_pImgBubble = members.find("m_pImgBubble");

    // Each list fills its holder, and its rows are as wide as it is; initData measures their heights.
    const auto addList = [this](engine::Node* holder, engine::WeakRef<CUITableView>& table, engine::Size& cellSize) {
        table = addTable(Widget(holder), this, CUIScrollView::Direction::Vertical);
        if (holder)
            cellSize = holder->getContentSize();
    };
    addList(m_pLayerTechList, m_pTableTech, m_sizeTechCell);
    m_pLayerCheck = members.find("m_pLayerCheck");
    addList(m_pLayerCheck, m_pTableAuthUser, m_sizeAuthUserCell);
    addList(members.find<CUILayer>("m_pListDonateRank"), m_pTableDonateRank, m_sizeDonateRankCell);
    addList(members.find<CUILayer>("m_pListMember"), m_pTableMember, m_sizeMemberCell);
    addList(members.find<CUILayer>("m_pListDonateItemList"), m_pTableDonateItem, m_sizeDonateItemCell);
    addList(members.find<CUILayer>("m_pLayerCharge"), m_pTableChargeFlag, m_sizeChargeFlagCell);
    addList(members.find<CUILayer>("m_pLayerFree"), m_pTableFreeFlag, m_sizeFreeFlagCell);

    m_pTextGuildName = members.find<CUILabelTTF>("m_pTextGuildName");
    m_pTextValue = members.find<CUITextEditor>("m_pTextValue");
    m_pTextGuildInfoValue = members.find<CUITextEditor>("m_pTextGuildInfoValue");

    for (int tab = 0; tab < kTabCount; ++tab)
    {
        m_pImgTabNormal[static_cast<size_t>(tab)] = members.find(numbered("m_pImgTabNormal_", tab + 1));
        m_pImgTabHightLight[static_cast<size_t>(tab)] = members.find(numbered("m_pImgTabHightLight_", tab + 1));
    }

    for (auto [editor, frame, limit] : {std::tuple{m_pTextGuildInfoValue.get(), "m_pTextGuildInfoFather", 255},
                                        {m_pTextValue.get(), "m_pTextValueFather", 21}})
    {
        const auto* box = members.find<CUILayer>(frame);
        if (!editor || !box)
            continue;
        editor->enableMultiline(true);
        editor->setLengthLimit(limit);
        editor->setPreferredSize(box->getContentSize());
        editor->setColor(engine::kWhite);
        editor->setDelegate(this);
    }

    for (const char* name :
         {"m_pTextMyGuildName", "m_pTextSlogan", "m_pTextTechType", "m_pTextUpgradeAddValue", "m_pTextUpgradeCost",
          "m_pTextScLvUpTip", "m_pTextTechUpgradeInfo", "m_pTextUpgradeTechName", "m_pTextValue_1", "m_pTextValue_2",
          "m_pTextValue_3", "m_pTextValue_4", "m_pTextCharge", "m_pTextDonateGetValue", "g_auditing_title_number"})
    {
        // Only a label is recorded: a node of another kind under one of these names is passed over wherever the
        // screen fills or shows these labels.
        const Widget label = members[name];
        if (label.as<engine::Label>())
            m_mapLabelInfo[name] = {label.node(), label.ownKey()};
    }

    members.localise({"m_pTextAccuse",
                      "m_pTextBtnDonate",
                      "m_pTextDisband",
                      "m_pTextDonateInfo",
                      "m_pTextEdit",
                      "m_pTextExit",
                      "m_pTextInvite",
                      "m_pTextTabCheck",
                      "m_pTextTabDonate",
                      "m_pTextTabMyGuild",
                      "m_pTextTabTech",
                      "m_pTextTitle",
                      "m_pTextFight",
                      "m_pTextFlag",
                      "m_pTextFree",
                      "m_pTextGuildInfo",
                      "m_pTextGuildNameCreate",
                      "m_pTextSelect",
                      "m_pTextCreate",
                      "m_pTextValueTxt",
                      "m_pTextInputTip_2",
                      "m_pTextdonate_hint_none",
                      "m_pDonate_Info",
                      "m_pDonate_Lsit",
                      "m_pTextDonate_Rank"});

    m_pTextdonate_hint_none = members.find("m_pTextdonate_hint_none");
    m_pTextInputTip_2 = members.find("m_pTextInputTip_2");
    m_pLayerTip = members.find("m_pLayerTip");
}

void GuildMainUI::initData()
{
    NetMessage& net = *NetMessage::Instance();
    net.RegisterListener(MsgId::GuildMembers, this, &GuildMainUI::onRespConsortiaMember);
    net.RegisterListener(MsgId::JoinRequests, this, &GuildMainUI::onRespConsortiaAuthUser);
    net.RegisterListener(MsgId::GuildJobSet, this, &GuildMainUI::onRespConsortiaSetJob);

    m_vecTechId.clear();

    if (const GuildMemberCell* row = GuildMemberCell::createCell(0, nullptr))
        m_sizeDonateRankCell.height = m_sizeMemberCell.height = row->getContentSize().height;
    if (const GuildCheckCell* row = GuildCheckCell::createCell())
        m_sizeAuthUserCell.height = row->getContentSize().height;

    // Each flag list lays out as many flags in a row as its own width holds: with the paid list's number, a wider
    // free list would count fewer rows than its flags fill, and the flags past them could never be chosen. The
    // measuring button is unbound, or a later button at its address would inherit its action.
    const CorpsConfig& rules = *CorpsConfig::singleton();
    const auto measureFlags = [&](const CUITableView* table, engine::Size& cellSize, int cashType, int& flagsPerRow,
                                  int& rows) {
        if (!table)
            return;
        engine::Node* button = createFlagNode(rules.getCorpFlagInfoByID(1), nullptr);
        if (button)
        {
            flagsPerRow = perRow(cellSize.width, button->getContentSize().width);
            rows = rowsFor(rules.getFlagInfoByCashType(cashType).size(), flagsPerRow);
            cellSize.height = button->getContentSize().height;
        }
        if (auto* control = dynamic_cast<engine::Control*>(button))
            members().unbind(control);
    };
    measureFlags(m_pTableChargeFlag, m_sizeChargeFlagCell, CorpFlagInfo::Paid, m_nChargeFlagsPerRow, m_nChargeFlagRows);
    measureFlags(m_pTableFreeFlag, m_sizeFreeFlagCell, CorpFlagInfo::Free, m_nFreeFlagsPerRow, m_nFreeFlagRows);

    const MySelfGuildInfo& guild = guildData().getPlayerGuildInfo();
    CUISprite::initWithFile(m_pImgFlag, guild.flagPicture);
    m_nSelectedFlagId = guild.flagId;

    if (const GuildDonateCell* item = GuildDonateCell::createCell(0, 0))
    {
        m_sizeDonateItemCell.height = item->getContentSize().height;
        m_nDonateItemsPerRow = perRow(m_sizeDonateItemCell.width, item->getContentSize().width);
    }
    if (const GuildTechCell* row = GuildTechCell::createCell(0, 0, TechType_Skill))
        m_sizeTechCell.height = row->getContentSize().height;

    _refreshCheckTab();
    onTabelTypeChanged(Table_MyGuild);

    guildData().registerGuildInfoChangedCallback(
        this, [this](const MySelfGuildInfo& info, int flags) { onPlayerGuildInfoChanged(info, flags); });
    guildData().setSelfExitGuildCallback(this, [this] {
        GuildDataManager::singleton()->setSelfExitGuildCallback(nullptr, {});
        closeUI(false);
    });
    onPlayerGuildInfoChanged(guildData().getPlayerGuildInfo(), E_GuildChange_Record);
    setVisible(m_pMainBacklayer, false);
}

void GuildMainUI::closeUI(bool immediately)
{
    CUIDialogManager::closeUI(immediately);
    _clearAllData();
    _clearAllLabelInfo();
    NetMessage::Instance()->UnregisterListener(this);
    guildData().unregistGuildInfoChangedCallback(this);
    guildData().setSelfExitGuildCallback(nullptr, {});
}

void GuildMainUI::onClose()
{
    m_mapLabelInfo.clear();
}

void GuildMainUI::_clearAllLabelInfo()
{
    m_mapLabelInfo.clear();
    m_eTableType = Table_None;
}

void GuildMainUI::_clearAllData()
{
    m_mapMemberInfo.clear();
    m_mapAuthUser.clear();
    m_vecDonateRankId.clear();
    m_vecMemberId.clear();
    m_mapDonateItem.clear();
    m_vecTechId.clear();
    m_nFreeFlagRows = 0;
    m_nChargeFlagRows = 0;
}

void GuildMainUI::onTabelTypeChanged(TableTypeEnum tab)
{
    if (tab == m_eTableType)
        return;
    m_eTableType = tab;

    setVisible(m_pLayerCheck, tab == Table_Check);
    setVisible(m_pLayerDonate, tab == Table_Donate);
    setVisible(m_pLayerDonateItem, true);
    setVisible(m_pListDonateRank, false);
    setVisible(m_pLayerMain, tab == Table_MyGuild);
    setVisible(m_pLayerTech, tab == Table_Tech);
    setVisible(m_pLayerTechInfo, false);
    setVisible(m_pLayerTechList, tab == Table_Tech);
    setVisible(m_pLayerCreate, false);
    setVisible(m_pLayerFlag, false);
    for (size_t each = 0; each < kTabCount; ++each)
    {
        setVisible(m_pImgTabNormal[each], static_cast<int>(each) != tab);
        setVisible(m_pImgTabHightLight[each], static_cast<int>(each) == tab);
    }

    switch (tab)
    {
    case Table_MyGuild:
        _reqMemberList(kMemberList);
        break;
    case Table_Donate:
        _tabChangdToDonate();
        break;
    case Table_Tech:
        MessageWriter(MsgId::GetGuildFlagOnSale, 16).i64(8, GetMainPlayer()->GetUserId()).send();
        if (m_pTableTech)
            m_pTableTech->reloadData();
        break;
    case Table_Check:
        _reqAuthUserList();
        break;
    default:
        break;
    }
    setVisible(m_pMainBacklayer, false);
}

void GuildMainUI::onBackButtonClicked()
{
    switch (m_eTableType)
    {
    case Table_MyGuild:
        if (isOpen(m_pLayerFlag))
        {
            setVisible(m_pLayerFlag, false);
            setVisible(m_pLayerCreate, true);
        }
        else if (isOpen(m_pLayerCreate))
        {
            setVisible(m_pLayerCreate, false);
            setVisible(m_pLayerMain, true);
            setVisible(m_pMainBacklayer, false);
        }
        break;
    case Table_Donate:
        setVisible(m_pListDonateRank, false);
        setVisible(m_pLayerDonateItem, true);
        setVisible(m_pMainBacklayer, false);
        break;
    case Table_Tech:
        setVisible(m_pLayerTechList, true);
        setVisible(m_pLayerTechInfo, false);
        setVisible(m_pMainBacklayer, false);
        break;
    default:
        break;
    }
}

void GuildMainUI::removeMenuUIChild()
{
    if (engine::Node* root = getRootNode())
        setVisible(root->getChildByTag(SC_MENU_UI_TAG), false);
}

void GuildMainUI::_reqMemberList(int listKind)
{
    MessageWriter(MsgId::GetGuildMembers, 32)
        .i64(8, GetMainPlayer()->GetUserId())
        .i32(16, /*page*/ 0)
        .i32(20, guildData().getPlayerGuildInfo().guildId)
        .i32(24, listKind)
        .send();
}

void GuildMainUI::_reqAuthUserList()
{
    MessageWriter(MsgId::GetJoinRequests, 24).i64(8, GetMainPlayer()->GetUserId()).i32(16, /*page*/ 0).send();
}

// The requests are asked for by the post alone, so that the badge and the count fill in a layout without the tab.
void GuildMainUI::_refreshCheckTab()
{
    const bool allowed = guildData().haveCheckMemberAuthority();
    setVisible(m_pBtnTabCheck, allowed);
    if (allowed)
        _reqAuthUserList();
}

void GuildMainUI::onPlayerGuildInfoChanged(const MySelfGuildInfo& info, int flags)
{
    engine::Node* root = getRootNode();
    if (!isVisible() || !getRootLayer() || !root)
        return;
    if (engine::Node* menu = root->getChildByTag(SC_MENU_UI_TAG))
        menu->removeFromParent();

    if (flags & E_GuildChange_Record)
        _guildAllInfoChanged(info);
    if (flags & E_GuildChange_Details)
        _guildShowInfoChanged(info);
    if (flags & E_GuildChange_Techs)
        _guildTechInfoChanged(info);
    if (flags & E_GuildChange_Members)
    {
        if (m_eTableType == Table_MyGuild)
            _reqMemberList(kMemberList);
        _refreshCheckTab();
    }
    if ((flags & E_GuildChange_Donations) && m_eTableType == Table_Donate && isOpen(m_pListDonateRank))
        _reqMemberList(kDonationRanking);
    if ((flags & E_GuildChange_OwnDonation) && m_eTableType == Table_Donate)
        _tabChangdToDonate();
    if (flags & E_GuildChange_Level)
        onTechUpgrade(info.level, TechType_GuildLevel);
    if (flags & E_GuildChange_TechUpgraded)
        onTechUpgrade(info.lastUpgradedTechId, TechType_Skill);
}

void GuildMainUI::_guildAllInfoChanged(const MySelfGuildInfo& info)
{
    _guildShowInfoChanged(info);
    _guildTechInfoChanged(info);
    const bool isMaster = guildData().playerIsGuildMaster();
    const bool mayEdit = info.ownJob == E_GuildJob_Leader || info.ownJob == E_GuildJob_Assistant;
    setVisible(m_pBtnDisband, isMaster);
    setVisible(m_pBtnEdit, mayEdit);
    setVisible(m_pBtnExit, !isMaster);
    setVisible(m_pBtnInvite, mayEdit);
    setVisible(m_pBtnAccuse, false);
}

void GuildMainUI::_guildShowInfoChanged(const MySelfGuildInfo& info)
{
    _formatLabel("m_pTextMyGuildName", SSString(info.name));
    _formatLabel("m_pTextSlogan", SSString(info.slogan));
    _formatLabel("m_pTextValue_1", info.figureA);
    _formatLabel("m_pTextValue_2", info.funds);
    _formatLabel("m_pTextValue_3", info.memberCount, info.memberMax);
    _formatLabel("m_pTextValue_4", info.guildId);

    if (m_pTextGuildName)
        m_pTextGuildName->setString(info.name);
    if (m_pTextGuildInfoValue)
        m_pTextGuildInfoValue->setString(info.slogan);
    if (m_pTextValue)
        m_pTextValue->setString(std::to_string(info.entryRequirement));
    CUISprite::initWithFile(m_pImgGuildIcon, info.flagPicture);
}

void GuildMainUI::onEditButtonClicked()
{
    setVisible(m_pLayerMain, false);
    setVisible(m_pLayerCreate, true);
    setVisible(m_pLayerFlag, false);

    const MySelfGuildInfo& guild = guildData().getPlayerGuildInfo();
    if (m_pTextGuildName)
        m_pTextGuildName->setString(guild.name);
    if (m_pTextGuildInfoValue)
    {
        m_pTextGuildInfoValue->setString(guild.slogan);
        setVisible(m_pTextInputTip_2, m_pTextGuildInfoValue->getString().empty());
    }
    if (m_pTextValue)
        m_pTextValue->setString(std::to_string(guild.entryRequirement));
    setVisible(m_pMainBacklayer, true);
}

engine::Size GuildMainUI::cellSizeForTable(CUITableView* table)
{
    if (!table)
        return {};
    if (table == m_pTableMember)
        return m_sizeMemberCell;
    if (table == m_pTableDonateRank)
        return m_sizeDonateRankCell;
    if (table == m_pTableDonateItem)
        return m_sizeDonateItemCell;
    if (table == m_pTableTech)
        return m_sizeTechCell;
    if (table == m_pTableFreeFlag)
        return m_sizeFreeFlagCell;
    if (table == m_pTableChargeFlag)
        return m_sizeChargeFlagCell;
    if (table == m_pTableAuthUser)
        return m_sizeAuthUserCell;
    return {};
}

unsigned GuildMainUI::numberOfCellsInTableView(CUITableView* table)
{
    if (!table)
        return 0;
    if (table == m_pTableMember)
        return static_cast<unsigned>(m_vecMemberId.size());
    if (table == m_pTableDonateRank)
        return static_cast<unsigned>(m_vecDonateRankId.size());
    if (table == m_pTableDonateItem)
        return static_cast<unsigned>(rowsFor(m_mapDonateItem.size(), m_nDonateItemsPerRow));
    if (table == m_pTableTech)
        return static_cast<unsigned>(m_vecTechId.size());
    if (table == m_pTableFreeFlag)
        return static_cast<unsigned>(std::max(m_nFreeFlagRows, 0));
    if (table == m_pTableChargeFlag)
        return static_cast<unsigned>(std::max(m_nChargeFlagRows, 0));
    if (table == m_pTableAuthUser)
        return static_cast<unsigned>(m_mapAuthUser.size());
    return 0;
}

CUITableViewCell* GuildMainUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    CUITableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell)
        cell = CUITableViewCell::create();
    if (!table)
        return cell;
    if (table == m_pTableMember)
        return _tableCellMemberList(cell, index);
    if (table == m_pTableDonateRank)
        return _tableCellDonateRank(cell, index);
    if (table == m_pTableDonateItem)
        return _tableCellDonateItemSelected(cell, index);
    if (table == m_pTableTech)
        return _tableCellTechList(cell, index);
    if (table == m_pTableFreeFlag)
        return _tableCellFreeFlag(cell, index);
    if (table == m_pTableChargeFlag)
        return _tableCellChargeFlag(cell, index);
    if (table == m_pTableAuthUser)
        return _tableCellAuthList(cell, index);
    return cell;
}

void GuildMainUI::_showFormatted(engine::Node* label, const TextInfo& text)
{
    const Widget shown(label);
    if (shown.as<engine::LabelBMFont>())
        shown.setText(text);
    else
        shown.setPlainText(text.m_sText.view());
}

void GuildMainUI::_reloadKeepOffset(CUITableView* table)
{
    if (table)
        table->reloadDataKeepingRows();
}
