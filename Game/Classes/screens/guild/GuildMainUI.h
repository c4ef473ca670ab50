// The player's own guild: four pages (the members, donation, technology, join requests) with their sub-layers (the
// guild's settings and flag, the donation items and ranking, a technology's detail), and the guild's actions. It keeps
// the lists that the server sends it; the guild's own record stays with GuildDataManager, which it follows while open.
#pragma once

#include "Engine/base/WeakRef.h"
#include "player/guild/GuildRecords.h"
#include "ui/boxes/MessageBoxParams.h"
#include "ui/dialog/UIDialog.h"
#include "ui/layout/Widget.h"
#include "ui/lists/CUITableView.h"
#include "ui/text/CUITextFieldTTF.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CUIButton;
class CUISprite;
class CUITextEditor;
class CUILabelTTF;
struct CorpFlagInfo;

class GuildMainUI : public UIDialog<GuildMainUI>, public CUITableViewDataSource, public CUITextFieldDelegate
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_main.ccbi";
    // The tag and z-order of the member menu under the root.
    static constexpr int SC_MENU_UI_TAG = 10000;
    static constexpr const char* SC_TECH_LV_UP_TIPS_TID_1 = "g_sc_hint_lvless";
    static constexpr const char* SC_TECH_LV_UP_TIPS_TID_2 = "g_sc_hint_powerless";

    enum TableTypeEnum : int
    {
        Table_MyGuild = 0,
        Table_Donate = 1,
        Table_Tech = 2,
        Table_Check = 3,
        // After construction and every close, so that the first switch of an opening always runs.
        Table_None = 4,
    };
    static constexpr int kTabCount = 4;

    // A label that the screen fills, and the text key that the layout gave it.
    struct LabelInfo
    {
        engine::WeakRef<engine::Node> m_pLabel;
        std::string m_strText;
    };

    // A bag item that may be donated.
    struct DonateItemInfo
    {
        int m_nItemId = 0;
        int m_nDonateValue = 0; // Of one item.
        int m_nOwnCount = 0;
        int m_nSelectCount = 0;
    };

    void closeUI(bool immediately) override;

    // Tabs and the back button. Switching to the shown tab does nothing.
    void onTabelTypeChanged(TableTypeEnum tab);
    void onBackButtonClicked();
    // Hides the member menu; it stays under the root until the next one replaces it.
    void removeMenuUIChild();

    // The guild's record has changed; the bits are E_GuildChange.
    void onPlayerGuildInfoChanged(const MySelfGuildInfo& info, int flags);
    void onEditButtonClicked();

    // Members and the member menu.
    void onRespConsortiaMember(const char* frame);
    void onRespConsortiaSetJob(const char* frame);
    void onCellClicked(const MenuItemUserInfo& info);
    void visitCityCallBack();

    // Join requests.
    void onRespConsortiaAuthUser(const char* frame);

    // Donation.
    void onDonateRankButtonClicked();
    void onDonateButtonClicked();
    void onDonateItemChanged(int itemId, int count);

    // Technology: a kind of 0 is the guild's level, 1 a technology.
    void onUpgradeTechButtonClicked();
    void onTechUpgrade(int id, int kind);

    // Flags. Makes a button that shows the flag and chooses it, or refills the node when it is such a button.
    CUIButton* createFlagNode(const CorpFlagInfo* flag, engine::Node* node);
    void onSelectFlagButtonClicked();
    void onFlagSelected(int flagId);

    // Settings, invitation, leaving, disbanding and impeachment.
    void onExitButtonClicked();
    void onExitGuildSureClicked(eMessageBoxEvent event);
    void onDisbandButtonClicked();
    void onAccuseButtonClicked();
    void onResetGuildInfoButtonClicked();
    void onInviteButtonClicked();
    void onInviteMsgSureBtnClicked(eMessageBoxEvent event);
    bool onTextFieldInsertText(CUITextFieldTTF* field, std::string_view text) override;
    bool onTextFieldDeleteBackward(CUITextFieldTTF* field, std::string_view deleted) override;

    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    // For tests: what the screen holds.
    TableTypeEnum getTableType() const { return m_eTableType; }
    const std::vector<int64_t>& getMemberIds() const { return m_vecMemberId; }
    const std::map<int64_t, AuthUserInfo>& getAuthUsers() const { return m_mapAuthUser; }
    const ServerGuildMemberInfo* getMemberInfo(int64_t userId) const;
    int getAssistantCount() const { return m_nAssistantCount; }

private:
    void bindController(UIMembers& members) override;
    void initControls() override {}
    void initData() override;
    void onClose() override;

    void _clearAllLabelInfo();
    void _clearAllData();
    void _guildAllInfoChanged(const MySelfGuildInfo& info);
    void _guildShowInfoChanged(const MySelfGuildInfo& info);
    void _guildTechInfoChanged(const MySelfGuildInfo& info);
    void _tabChangdToDonate();
    int _getDonateValue() const;
    void _showDonateValue(int total) const;

    // Requests: list kind 0 is the members, 1 the donation ranking.
    void _reqMemberList(int listKind);
    void _reqAuthUserList();
    // Shows the join-request tab to those who may answer requests, and asks for them.
    void _refreshCheckTab();

    // Fills a label of m_mapLabelInfo with its own key's text, formatted; a bitmap-font label takes the key's style,
    // another kind the text alone.
    template <class... Arguments>
    void _formatLabel(const std::string& name, const Arguments&... arguments) const
    {
        if (const auto found = m_mapLabelInfo.find(name); found != m_mapLabelInfo.end())
            _showFormatted(found->second.m_pLabel, formatted(found->second.m_strText, arguments...));
    }
    static void _showFormatted(engine::Node* label, const TextInfo& text);
    // Reloads, keeping the rows in view where they were when rows are added below.
    static void _reloadKeepOffset(CUITableView* table);

    CUITableViewCell* _tableCellMemberList(CUITableViewCell* cell, unsigned index);
    CUITableViewCell* _tableCellDonateRank(CUITableViewCell* cell, unsigned index);
    CUITableViewCell* _tableCellDonateItemSelected(CUITableViewCell* cell, unsigned index);
    CUITableViewCell* _tableCellTechList(CUITableViewCell* cell, unsigned index);
    CUITableViewCell* _tableCellFreeFlag(CUITableViewCell* cell, unsigned index);
    CUITableViewCell* _tableCellChargeFlag(CUITableViewCell* cell, unsigned index);
    CUITableViewCell* _tableCellAuthList(CUITableViewCell* cell, unsigned index);

    TableTypeEnum m_eTableType = Table_None;
    std::map<std::string, LabelInfo> m_mapLabelInfo; // By layout member.

    engine::WeakRef<engine::Node> m_pBtnAccuse;
    engine::WeakRef<engine::Node> m_pBtnDisband;
    engine::WeakRef<engine::Node> m_pBtnEdit;
    engine::WeakRef<engine::Node> m_pBtnExit;
    engine::WeakRef<engine::Node> m_pBtnInvite;
    engine::WeakRef<engine::Node> m_pMainBacklayer;
    engine::WeakRef<engine::Node> m_pBtnTabCheck;
    engine::WeakRef<CUIButton> m_pBtnUpgradeTech;
    engine::WeakRef<CUISprite> m_pImgGuildIcon;
    engine::WeakRef<CUISprite> m_pImgUpgradeTechIcon;
    engine::WeakRef<CUISprite> m_pImgFlag;
    engine::WeakRef<engine::Node> m_pLayerCheck;
    engine::WeakRef<engine::Node> m_pLayerDonate;
    engine::WeakRef<engine::Node> m_pLayerMain;
    engine::WeakRef<engine::Node> m_pLayerTech;
    engine::WeakRef<engine::Node> m_pLayerTechInfo;
    engine::WeakRef<engine::Node> m_pLayerTechList;
    engine::WeakRef<engine::Node> m_pLayerCreate;
    engine::WeakRef<engine::Node> m_pLayerFlag;
    engine::WeakRef<engine::Node> m_pLayerDonateItem;
    engine::WeakRef<engine::Node> m_pListDonateRank;

    engine::WeakRef<CUITableView> m_pTableDonateRank;
    engine::Size m_sizeDonateRankCell;
    engine::WeakRef<CUITableView> m_pTableMember;
    engine::Size m_sizeMemberCell;
    engine::WeakRef<CUITableView> m_pTableTech;
    engine::Size m_sizeTechCell;
    engine::WeakRef<CUITableView> m_pTableFreeFlag;
    engine::Size m_sizeFreeFlagCell;
    int m_nFreeFlagRows = 0;
    int m_nFreeFlagsPerRow = 0;
    engine::WeakRef<CUITableView> m_pTableChargeFlag;
    engine::Size m_sizeChargeFlagCell;
    int m_nChargeFlagRows = 0;
    int m_nChargeFlagsPerRow = 0;
    engine::WeakRef<CUITableView> m_pTableDonateItem;
    engine::Size m_sizeDonateItemCell; // Of a row of items.
    int m_nDonateItemsPerRow = 0;
    engine::WeakRef<CUITableView> m_pTableAuthUser;
    engine::Size m_sizeAuthUserCell;

    engine::WeakRef<CUILabelTTF> m_pTextGuildName;
    engine::WeakRef<CUITextEditor> m_pTextGuildInfoValue;
    engine::WeakRef<CUITextEditor> m_pTextValue;
    int m_nSelectedFlagId = 0;

    std::map<int64_t, ServerGuildMemberInfo> m_mapMemberInfo; // Of both lists, by user id.
    std::vector<int64_t> m_vecMemberId;                       // The member list's rows.
    std::vector<int64_t> m_vecDonateRankId;                   // The donation ranking's rows.
    std::map<int, DonateItemInfo> m_mapDonateItem;            // By item id.
    std::vector<int> m_vecTechId;
    int m_nUpgradeTechId = 0;
    int m_eUpgradeTechType = 1;
    std::map<int64_t, AuthUserInfo> m_mapAuthUser; // By user id, which orders the rows.

    std::array<engine::WeakRef<engine::Node>, kTabCount> m_pImgTabNormal;
    std::array<engine::WeakRef<engine::Node>, kTabCount> m_pImgTabHightLight;
    engine::WeakRef<engine::Node> m_pImgBubble;
    engine::WeakRef<engine::Node> m_pTextdonate_hint_none;
    engine::WeakRef<engine::Node> m_pLayerTip;
    engine::WeakRef<engine::Node> m_pTextInputTip_2;
    int m_nAssistantCount = 0; // Members of job 2.
};
