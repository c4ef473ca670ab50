// The guild screen of a player in no guild: the guilds he may join, the founding of a guild with its flag, and a search
// by name. A guild's row opens a page with its members and notice, from where he applies. As soon as the player belongs
// to a guild, the own-guild screen takes this one's place. It keeps the rows that the server sends it.
#pragma once

#include "Engine/base/WeakRef.h"
#include "player/guild/GuildRecords.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"
#include "ui/text/CUITextFieldTTF.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CUIButton;
class CUISprite;
class CUITextEditor;
struct CorpFlagInfo;

class GuildCreateUI : public UIDialog<GuildCreateUI>, public CUITableViewDataSource, public CUITextFieldDelegate
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_create.ccbi";
    static constexpr const char* SC_SEARCH_BEGIN_TID = "g_search_info";
    static constexpr const char* SC_SEARCH_RESULT_TID_1 = "g_serch_result";
    static constexpr const char* SC_SEARCH_RESULT_TID_2 = "g_search_hint_none";
    // The member menu under the root.
    static constexpr int SC_MENU_UI_TAG = 10000;
    // Of the rows in the table cells.
    static constexpr int kGuildRowTag = 1024;
    static constexpr int kSearchRowTag = 1022;
    static constexpr int kMemberRowTag = 1020;

    enum LabelType : int
    {
        Label_Join = 0,
        Label_Create = 1,
        Label_Search = 2,
        // After every build of the layout, so that the first switch always runs.
        Label_None = 3,
    };
    static constexpr int kTabCount = 3;

    // A label that the screen fills, and the text key that the layout gave it.
    struct LabelInfo
    {
        engine::WeakRef<engine::Node> m_pLabel;
        std::string m_strText;
    };

    // Replies about other guilds are ignored from then on.
    void onSetSelectPreviewConsortiaID(int guildId) { m_nPreviewGuildId = guildId; }
    int getSelectPreviewConsortiaID() const { return m_nPreviewGuildId; }

    // Switching to the shown tab does nothing.
    void onTableTypeChanged(LabelType tab);
    void onBackButtonClicked();
    void onJoinGuildButtonClicked();
    void onSearchGuildButtonClicked();

    // Founding a guild.
    void onSelectFlagButtonClicked();
    void onFlagSelected(int flagId);
    void onCreateGuildButtonClicked();
    // A button showing the flag: the node when it is a button, else a new one. Its tap chooses the flag.
    CUIButton* createFlagNode(const CorpFlagInfo* flag, engine::Node* node);

    // The member menu.
    void onCellClicked(const MenuItemUserInfo& info);
    void visitCityCallBack();
    // Hides the menu; it stays under the root until the next one replaces it.
    void removeMenuUIChild();

    void onPlayerGuildInfoChanged(const MySelfGuildInfo& info, int flags);

    void onRespRankConsortia(const char* frame);
    void onRespConsortiaMember(const char* frame);
    void onRespConsortiaProclaim(const char* frame);
    void onRespCreateConsortia(const char* frame);
    // The guild data manager handles the answer to an application.
    void onRespJoinConsortia_2(const char*) {}

    bool onTextFieldInsertText(CUITextFieldTTF* field, std::string_view text) override;
    bool onTextFieldDeleteBackward(CUITextFieldTTF* field, std::string_view deleted) override;

    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    // For tests: what the screen holds.
    LabelType getTableType() const { return m_eTableType; }
    int getSelectedFlagId() const { return m_nSelectedFlagId; }
    const std::vector<std::unique_ptr<ServerCorpsInfo>>& getGuildList() const { return m_vecGuildList; }
    const std::vector<std::unique_ptr<ServerCorpsInfo>>& getSearchResults() const { return m_vecSearchGuild; }
    const std::vector<std::unique_ptr<ServerGuildMemberInfo>>& getPreviewMembers() const { return m_vecPreviewMember; }
    unsigned getFreeFlagRows() const { return m_nFreeFlagRows; }
    unsigned getChargeFlagRows() const { return m_nChargeFlagRows; }
    unsigned getFreeFlagsPerRow() const { return m_nFreeFlagsPerRow; }
    unsigned getChargeFlagsPerRow() const { return m_nChargeFlagsPerRow; }
    const std::string& getSearchedName() const { return m_strSearchName; }

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;
    void onClose() override;

    void _clearAllLabelInfo();
    void _clearAllData();
    void _measureFlagLists();
    // Returns the button's size; zero without the flag.
    engine::Size _measureFlagButton();
    void _reqGuildList(int kind, const std::string& name);
    void _showSearchTip(const TextInfo& text) const;
    // Reloads for the first page; for a later one, reloads and puts the content offset back.
    static void _reload(CUITableView* table, int page);

    // Which kept labels a fill reaches: a bitmap-font label takes the key's style with the text; on the preview page
    // a label of another kind takes the text alone, elsewhere it keeps what it shows.
    enum class LabelKinds
    {
        BitmapFontOnly,
        Any,
    };

    // Fills a kept label with the text of a key, its own unless another is given.
    template <class... Arguments>
    void _formatLabel(const std::string& name, const Arguments&... arguments) const
    {
        if (const auto found = m_mapLabelInfo.find(name); found != m_mapLabelInfo.end())
            _setLabel(found->second, formatted(found->second.m_strText, arguments...), LabelKinds::BitmapFontOnly);
    }
    template <class... Arguments>
    void _formatLabelWith(const std::string& name, const std::string& key, const Arguments&... arguments) const
    {
        if (const auto found = m_mapLabelInfo.find(name); found != m_mapLabelInfo.end())
            _setLabel(found->second, formatted(key, arguments...), LabelKinds::BitmapFontOnly);
    }
    template <class... Arguments>
    void _formatPreviewLabel(const std::string& name, const Arguments&... arguments) const
    {
        if (const auto found = m_mapLabelInfo.find(name); found != m_mapLabelInfo.end())
            _setLabel(found->second, formatted(found->second.m_strText, arguments...), LabelKinds::Any);
    }
    static void _setLabel(const LabelInfo& label, const TextInfo& text, LabelKinds kinds);

    CUITableViewCell* _guildListTableAtIndex(CUITableViewCell* cell, unsigned index);
    CUITableViewCell* _checkGuildTableAtIndex(CUITableViewCell* cell, unsigned index);
    CUITableViewCell* _previewMemberTableAtIndex(CUITableViewCell* cell, unsigned index);
    CUITableViewCell* _chargeFlagTableAtIndex(CUITableViewCell* cell, unsigned index);
    CUITableViewCell* _freeFlagTableAtIndex(CUITableViewCell* cell, unsigned index);
    CUITableViewCell* _guildRow(CUITableViewCell* cell, unsigned index, const ServerCorpsInfo* guild, int tag,
                                const engine::Size& rowSize);
    CUITableViewCell* _flagRow(CUITableViewCell* cell, unsigned index, int cashType, unsigned perRow,
                               const engine::Size& rowSize);

    LabelType m_eTableType = Label_None;

    engine::WeakRef<engine::Node> m_pLayerPreview;
    engine::WeakRef<engine::Node> m_playerPreviewInfo;
    engine::WeakRef<engine::Node> m_pLayerGuildList;
    engine::WeakRef<engine::Node> m_pCreateBacklayer;
    engine::WeakRef<engine::Node> m_pLayerCreate;
    engine::WeakRef<engine::Node> m_pLayerSearch;
    engine::WeakRef<engine::Node> m_pLayerFlag;

    engine::WeakRef<CUITableView> m_pTableChargeFlag;
    engine::Size m_sizeChargeFlagCell;
    unsigned m_nChargeFlagRows = 0;
    unsigned m_nChargeFlagsPerRow = 0;
    engine::WeakRef<CUITableView> m_pTableFreeFlag;
    engine::Size m_sizeFreeFlagCell;
    unsigned m_nFreeFlagRows = 0;
    unsigned m_nFreeFlagsPerRow = 0;
    engine::WeakRef<CUITableView> m_pTablePreviewMember;
    engine::Size m_sizePreviewMemberCell;
    engine::WeakRef<CUITableView> m_pTableSearchGuild;
    engine::Size m_sizeSearchGuildCell;
    engine::WeakRef<CUITableView> m_pTableGuildList;
    engine::Size m_sizeGuildListCell;

    engine::WeakRef<CUISprite> m_pImgFlag;
    engine::WeakRef<CUISprite> m_pImgGuildIcon;
    std::map<std::string, LabelInfo> m_mapLabelInfo; // By layout member.

    std::vector<std::unique_ptr<ServerCorpsInfo>> m_vecGuildList;
    std::vector<std::unique_ptr<ServerCorpsInfo>> m_vecSearchGuild;
    std::vector<std::unique_ptr<ServerGuildMemberInfo>> m_vecPreviewMember;
    int m_nPreviewGuildId = 0;
    int m_nSelectedFlagId = 0;

    engine::WeakRef<CUITextEditor> m_pTextInput;
    engine::WeakRef<CUITextEditor> m_pTextGuildInfoValue;
    engine::WeakRef<CUITextEditor> m_pTextValue;
    engine::WeakRef<CUITextEditor> m_pTextSearchInput;
    std::string m_strSearchName;

    std::array<engine::WeakRef<engine::Node>, kTabCount> m_pImgTabNormal;
    std::array<engine::WeakRef<engine::Node>, kTabCount> m_pImgTabHightLight;
    engine::WeakRef<engine::Node> m_pTextInputTip_1;
    engine::WeakRef<engine::Node> m_pTextInputTip_2;
};
