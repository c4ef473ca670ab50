/*
 * Runs the screen where a player founds a guild, looks through guilds and their members, or
 * searches for one by name. Taps send requests; the replies come back through listeners, fill the
 * row vectors and reload the tables, which then ask this class for counts, sizes and cells.
 * bindController has to come first, since the later steps use the widgets, tables and label
 * templates it collects. Member lists and notices are accepted only for the guild in
 * m_nPreviewGuildId. The screen gives way to the guild's main screen once a creation succeeds or
 * the guild data reports that the player belongs to a guild.
 */
#include "screens/guild/GuildCreateUI.h"

#include "Engine/base/Director.h"
#include "city/CVisitCityManager.h"
#include "core/app/GameLogic.h"
#include "data/social/CorpsConfig.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "player/Player.h"
#include "player/friends/FriendManager.h"
#include "player/guild/ConverNetWorkMessage.h"
#include "player/guild/GuildDataManager.h"
#include "screens/guild/GuildFlagRows.h"
#include "screens/guild/GuildMainUI.h"
#include "screens/guild/GuildMemberCell.h"
#include "screens/guild/PreviewGuildCell.h"
#include "ui/TipUIMgr.h"
#include "ui/dialog/CUISocialMenu.h"
#include "ui/lists/TableParts.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/text/CUITextEditor.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUILayer.h"
#include "ui/widgets/CUISprite.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace
{
// The list and the search share one request and one reply; the kind tells them apart in both
// directions.
constexpr int kGuildListKind = 2;
constexpr int kSearchKind = 3;
constexpr int kFirstPage = 0;

// Text fields, in bytes of UTF-8 on the wire.
constexpr size_t kNameField = 32;
// The field sizes fix the offsets in the creation message: the name starts at 16, the notice at 16
// + 32 = 48 and the number after it at 48 + 256 = 304. Changing a size moves everything behind it.
constexpr size_t kNoticeField = 256;
constexpr size_t kSearchField = 32;
// The limits for the editors are counted in UTF-16 units by onTextFieldInsertText, unlike the byte
// sizes above.
constexpr int kNameLimit = 21;
constexpr int kNoticeLimit = 255;
constexpr int kValueLimit = 45;
constexpr int kSearchLimit = 45;

// The notice of 2206 runs from here to the end of the frame.
constexpr size_t kNoticeOffset = 56;

// The flag whose button stands for the size of all the others. If the table lacks it, the measured
// size is zero and the flag lists get no rows.
constexpr int kMeasuringFlagId = 1;
constexpr const char* kDigits = "0123456789";

int64_t ownUserId()
{
    return GetMainPlayer()->GetUserId();
}

// Characters as UTF-16 counts them: four-byte sequences take two.
int utf16Length(std::string_view text)
{
    // Continuation bytes add nothing; only the first byte of a character counts. The letter a, a
    // euro sign and an emoji take 1 + 3 + 4 bytes and give 1 + 1 + 2 = 4.
    int length = 0;
    for (const char each : text)
    {
        // Where char is signed, a byte from 0x80 up is negative and would never pass the
        // comparison with 0xF0, hence the cast.
        const auto byte = static_cast<unsigned char>(each);
        if ((byte & 0xC0) != 0x80)
            length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

// The value field holds up to 45 digits: a number beyond int32 is clamped rather than overflowing.
int readValue(const std::string& text)
{
    // Text without a leading number gives 0, and strtoll itself stops at the ends of its own
    // range. The text 99999999999 is read in full and clamped to 2147483647.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string textOfEditor(const CUITextEditor* editor)
{
    return editor ? editor->getString() : std::string();
}

CUITableView* makeTable(CUILayer* holder, CUITableViewDataSource* source, engine::Size& size)
{
    if (!holder)
        return nullptr;
    // The size goes back to the caller as the size of a row. Only its width is final: the height
    // is still that of the whole holder until initData replaces it with a row's height.
    size = holder->getContentSize();
    CUITableView* table = addTable(Widget(holder), source, CUIScrollView::Direction::Vertical);
    table->setPosition({0, 0});
    return table;
}

// Gives null for an index past the end, which a table can still ask for after its rows were
// cleared. Since the vector holds pointers, the record handed out stays at its address when
// further pages are appended.
template <class Row>
const Row* rowAt(const std::vector<std::unique_ptr<Row>>& rows, unsigned index)
{
    return index < rows.size() ? rows[index].get() : nullptr;
}
} // namespace

void GuildCreateUI::bindController(UIMembers& members)
{
    // Has to come first. It drops labels that belong to an earlier layout, which try_emplace below
    // would otherwise keep, and it resets the tab to none, so that the first onTableTypeChanged is
    // not skipped as a change to the same tab.
    _clearAllLabelInfo();

    members.onTap("m_pBtnClose", [this] {
        NetMessage::Instance()->UnregisterListener(this);
        GuildDataManager::singleton()->unregistGuildInfoChangedCallback(this);
        // The rows are dropped here and once more in onClose; clearing empty vectors does nothing.
        _clearAllData();
        closeUI(false);
    });
    members.onTap("m_pTabBtnCreate", [this] { onTableTypeChanged(Label_Create); });
    members.onTap("m_pTabBtnJoin", [this] { onTableTypeChanged(Label_Join); });
    members.onTap("m_pTabBtnSearch", [this] { onTableTypeChanged(Label_Search); });
    members.onTap("m_pBtnCreate", [this] { onCreateGuildButtonClicked(); });
    members.onTap("m_pBtnGuildIFlag", [this] { onSelectFlagButtonClicked(); });
    members.onTap("m_pBtnSelect", [this] { onSelectFlagButtonClicked(); });
    members.onTap("m_pBtnPreview", [this] { onJoinGuildButtonClicked(); });
    members.onTap("m_pBtnSearch", [this] { onSearchGuildButtonClicked(); });
    members.onTap("m_pBtnBack", [this] { onBackButtonClicked(); });

    m_pImgFlag = members.find<CUISprite>("m_pImgFlag");
    m_pImgGuildIcon = members.find<CUISprite>("m_pImgGuildIcon");
    m_pLayerFlag = members.find<CUILayer>("m_pLayerFlag");
    m_playerPreviewInfo = members.find("m_playerPreviewInfo");
    m_pCreateBacklayer = members.find("m_pCreateBacklayer");
    // A table of an earlier build went with its layout; one whose holder this layout lacks stays null.
    m_pTableChargeFlag = makeTable(members.find<CUILayer>("m_pLayerCharge"), this, m_sizeChargeFlagCell);
    m_pTableFreeFlag = makeTable(members.find<CUILayer>("m_pLayerFree"), this, m_sizeFreeFlagCell);
    m_pLayerPreview = members.find("m_pLayerPreview");
    m_pTablePreviewMember = makeTable(members.find<CUILayer>("m_pLayerPreviewList"), this, m_sizePreviewMemberCell);
    auto* guildList = members.find<CUILayer>("m_pLayerGuildList");
    m_pLayerGuildList = guildList;
    m_pTableGuildList = makeTable(guildList, this, m_sizeGuildListCell);
    m_pLayerSearch = members.find("m_pLayerSearch");
    m_pTableSearchGuild = makeTable(members.find<CUILayer>("m_pLayerSearchList"), this, m_sizeSearchGuildCell);
    m_pLayerCreate = members.find("m_pLayerCreate");

    m_pTextInput = members.find<CUITextEditor>("m_pTextInput");
    m_pTextGuildInfoValue = members.find<CUITextEditor>("m_pTextGuildInfoValue");
    m_pTextValue = members.find<CUITextEditor>("m_pTextValue");
    m_pTextSearchInput = members.find<CUITextEditor>("m_pTextSearchInput");

    for (int tab = 0; tab < kTabCount; ++tab)
    {
        const auto entry = static_cast<size_t>(tab);
        m_pImgTabNormal[entry] = members.find(numbered("m_pImgTabNormal_", tab + 1));
        m_pImgTabHightLight[entry] = members.find(numbered("m_pImgTabHightLight_", tab + 1));
    }

    for (const char* name : {"m_pTextGuildName", "m_pTextValue_1", "m_pTextValue_2", "m_pTextValue_3", "m_pTextValue_4",
                             "m_pTextCharge", "m_pTextCreate", "m_pTextSlogan", "m_pTextSearchTip"})
    {
        engine::Node* label = members.find(name);
        // Only text nodes are entered, each with its unformatted text, because the label is
        // overwritten when it is filled and the template must survive for the next time.
        if (dynamic_cast<LayoutText*>(label))
            m_mapLabelInfo.try_emplace(name, LabelInfo{label, Widget(label).text()});
    }

    for (auto [frameName, editor, limit] :
         {std::tuple{"m_pTextGuildInfoFather", m_pTextGuildInfoValue.get(), kNoticeLimit},
          {"m_pTextValueFather", m_pTextValue.get(), kValueLimit},
          {"m_pLayerInput", m_pTextInput.get(), kNameLimit},
          {"m_pLayerSearchInput", m_pTextSearchInput.get(), kSearchLimit}})
    {
        // The frame only lends its size to the editor. If either is missing from the layout, the
        // pair is skipped and the others are still set up.
        const auto* frame = members.find<CUILayer>(frameName);
        if (!frame || !editor)
            continue;
        editor->enableMultiline(true);
        editor->setLengthLimit(limit);
        editor->setPreferredSize(frame->getContentSize());
        editor->setColor({255, 255, 255});
        // As the delegate, this class is asked before text goes in or out, which is where the
        // limits and the input tips are handled.
        editor->setDelegate(this);
    }

    members.localise({"m_pTextPreview", "m_pTextFree", "m_pTextGuildNameCreate", "m_pTextFlag", "m_pTextSelect",
                      "m_pTextGuildInfo", "m_pTextFight", "m_pTextTitle", "m_pTextSearch", "m_pTextTabCreate",
                      "m_pTextTabJoin", "m_pTextSearchBtn", "m_pTextSearchTxt", "m_pTextInputTip_1",
                      "m_pTextInputTip_2", "m_pTextChargeTxt", "m_pTextFlagTip", "m_pTextValueTxt"});
    m_pTextInputTip_1 = members.find("m_pTextInputTip_1");
    m_pTextInputTip_2 = members.find("m_pTextInputTip_2");
}

void GuildCreateUI::initControls()
{
    for (CUITextEditor* editor : {m_pTextInput.get(), m_pTextGuildInfoValue.get(), m_pTextSearchInput.get()})
    {
        if (editor)
            editor->setString("");
    }
    // The number field starts with a valid value instead of an empty text.
    if (m_pTextValue)
        m_pTextValue->setString("0");
    // The price without any flag's extra cost; onFlagSelected replaces it once a flag is chosen.
    _formatLabel("m_pTextCreate", CorpsConfig::singleton()->getCreateMoney(), "", "");
}

void GuildCreateUI::initData()
{
    GuildDataManager::singleton()->registerGuildInfoChangedCallback(
        this, [this](const MySelfGuildInfo& info, int flags) { onPlayerGuildInfoChanged(info, flags); });
    // The flag lists are measured here because the row counts and heights must be known before
    // their tables load.
    _measureFlagLists();

    // A sample row is made only to read its height and is never put on the screen. Where no sample
    // can be made, the row height stays that of the holder.
    if (const GuildMemberCell* sample = GuildMemberCell::createCell(0, nullptr))
        m_sizePreviewMemberCell.height = sample->getContentSize().height;
    if (const PreviewGuildCell* sample = PreviewGuildCell::createCell(0, nullptr))
    {
        m_sizeGuildListCell.height = sample->getContentSize().height;
        m_sizeSearchGuildCell.height = sample->getContentSize().height;
    }
    // Join is the tab shown first. The call also hides the flag and member pages, whatever state
    // the layout was saved in.
    onTableTypeChanged(Label_Join);

    NetMessage& net = *NetMessage::Instance();
    net.RegisterListener(MsgId::GuildList, this, &GuildCreateUI::onRespRankConsortia);
    net.RegisterListener(MsgId::GuildMembers, this, &GuildCreateUI::onRespConsortiaMember);
    net.RegisterListener(MsgId::GuildCreated, this, &GuildCreateUI::onRespCreateConsortia);
    net.RegisterListener(MsgId::GuildNotice, this, &GuildCreateUI::onRespConsortiaProclaim);
}

void GuildCreateUI::onClose()
{
    _clearAllData();
}

void GuildCreateUI::_clearAllLabelInfo()
{
    m_mapLabelInfo.clear();
    m_eTableType = Label_None;
}

// Empties the rows without reloading the tables. A table that asks in the meantime gets a count of
// 0, and rowAt answers null for an old index.
void GuildCreateUI::_clearAllData()
{
    m_vecGuildList.clear();
    m_vecPreviewMember.clear();
    m_vecSearchGuild.clear();
}

// A bitmap font label takes the text with its formatting, any other label only the plain string.
// With BitmapFontOnly, a label of another type is left untouched.
void GuildCreateUI::_setLabel(const LabelInfo& label, const TextInfo& text, LabelKinds kinds)
{
    const Widget shown(label.m_pLabel);
    if (shown.bitmapFontLabel())
        shown.setText(text);
    else if (kinds == LabelKinds::Any)
        shown.setPlainText(text.m_sText.str());
}

// Tabs and pages

void GuildCreateUI::onTableTypeChanged(LabelType tab)
{
    // A second tap on the current tab changes nothing, so an open member or flag page stays open.
    if (tab == m_eTableType)
        return;
    m_eTableType = tab;

    Widget(m_pLayerPreview).setVisible(tab == Label_Join);
    Widget(m_pLayerCreate).setVisible(tab == Label_Create);
    Widget(m_pLayerSearch).setVisible(tab == Label_Search);
    // Pages opened from within a tab are closed at a change of tab, together with their back
    // layer.
    for (engine::Node* page : {m_playerPreviewInfo.get(), m_pLayerFlag.get(), m_pCreateBacklayer.get()})
        Widget(page).hide();
    // The member preview hides the guild list. Without this line, a player who left the preview
    // through another tab would come back to an empty join page.
    Widget(m_pLayerGuildList).show();
    for (int each = 0; each < kTabCount; ++each)
    {
        // The loop index is compared with the tab's enum value, so the order of the numbered
        // images in the layout has to match the order of the enum.
        Widget(m_pImgTabNormal[static_cast<size_t>(each)]).setVisible(each != tab);
        Widget(m_pImgTabHightLight[static_cast<size_t>(each)]).setVisible(each == tab);
    }

    if (tab == Label_Create)
    {
        // The create tab keeps what was typed before, so its tips return only for fields that are
        // still empty.
        Widget(m_pTextInputTip_1).setVisible(textOfEditor(m_pTextInput).empty());
        Widget(m_pTextInputTip_2).setVisible(textOfEditor(m_pTextGuildInfoValue).empty());
    }
    else if (tab == Label_Search)
    {
        // The search tab starts afresh whenever it is entered: opening tip, no rows and an empty
        // input.
        _showSearchTip(localised(SC_SEARCH_BEGIN_TID));
        m_vecSearchGuild.clear();
        if (m_pTableSearchGuild)
            m_pTableSearchGuild->reloadData();
        if (m_pTextSearchInput)
            m_pTextSearchInput->setString("");
    }
}

void GuildCreateUI::_showSearchTip(const TextInfo& text) const
{
    if (const auto found = m_mapLabelInfo.find("m_pTextSearchTip"); found != m_mapLabelInfo.end())
        _setLabel(found->second, text, LabelKinds::BitmapFontOnly);
}

// Returns from a page to the one that opened it, which depends on the tab: the flag page belongs
// to create, the member preview to join or search. The flag chosen before stays chosen.
void GuildCreateUI::onBackButtonClicked()
{
    switch (m_eTableType)
    {
    case Label_Create:
        Widget(m_pLayerFlag).hide();
        Widget(m_pLayerCreate).show();
        break;
    case Label_Join:
        Widget(m_playerPreviewInfo).hide();
        Widget(m_pLayerGuildList).show();
        break;
    case Label_Search:
        Widget(m_playerPreviewInfo).hide();
        Widget(m_pLayerSearch).show();
        break;
    default:
        break;
    }
    Widget(m_pCreateBacklayer).hide();
}

// Requests

void GuildCreateUI::_reqGuildList(int kind, const std::string& name)
{
    // Cut to 31 bytes as they stand, even inside a character: the server compares bytes.
    const std::string_view cut = std::string_view(name).substr(0, kSearchField - 1);
    // The name field starts at 24 and takes 32 bytes, which gives the 56 of the whole message. The
    // cut to 31 leaves its last byte without text.
    MessageWriter(MsgId::GetGuildList, 56).i64(8, ownUserId()).i32(16, kind).i32(20, kFirstPage).bytes(24, cut).send();
}

void GuildCreateUI::onSearchGuildButtonClicked()
{
    // The tip names the searched text at once, before the reply. The rows of the previous search
    // stay until the first page of the new one replaces them.
    m_strSearchName = textOfEditor(m_pTextSearchInput);
    _formatLabelWith("m_pTextSearchTip", SC_SEARCH_RESULT_TID_1, m_strSearchName);
    _reqGuildList(kSearchKind, m_strSearchName);
}

void GuildCreateUI::onJoinGuildButtonClicked()
{
    // Applies to the guild being previewed. Nothing changes on the screen here; if the player
    // becomes a member, onPlayerGuildInfoChanged reacts to it.
    MessageWriter(MsgId::ApplyToGuild, 24).i64(8, ownUserId()).i32(16, m_nPreviewGuildId).send();
}

// Replies

void GuildCreateUI::_reload(CUITableView* table, int page)
{
    // A page below the first is no page: its rows are kept, and shown at the next reload.
    if (!table || page < kFirstPage)
        return;
    // The first page starts the list at its top. A later page only adds rows below, so the scroll
    // offset is kept and the list does not jump under the player's finger.
    if (page == kFirstPage)
        table->reloadData();
    else
        table->reloadDataKeepingOffset();
}

void GuildCreateUI::onRespRankConsortia(const char* frame)
{
    if (!frame || !isVisible())
        return;
    MSG_RESP_RANKCONSORTIA page;
    ConverNetWorkMessage::convertRespRankConsortia(frame, page);
    // A reply of another kind belongs to neither table and must not touch their rows.
    if (page.kind != kGuildListKind && page.kind != kSearchKind)
        return;
    const bool isSearch = page.kind == kSearchKind;
    if (isSearch && page.guilds.empty())
        _showSearchTip(localised(SC_SEARCH_RESULT_TID_2));

    // From here on both kinds take the same path and differ only in the vector they fill and the
    // table they reload.
    std::vector<std::unique_ptr<ServerCorpsInfo>>& rows = isSearch ? m_vecSearchGuild : m_vecGuildList;
    // A reply from position 0 replaces the rows, any other is appended. Ten guilds at 0 make ten
    // rows, and five more at 10 make fifteen.
    const bool firstPage = page.firstPosition == kFirstPage;
    if (firstPage)
        rows.clear();
    for (const ServerCorpsInfo& guild : page.guilds)
        rows.push_back(std::make_unique<ServerCorpsInfo>(guild));
    _reload(isSearch ? m_pTableSearchGuild.get() : m_pTableGuildList.get(), page.firstPosition);
}

void GuildCreateUI::onRespConsortiaMember(const char* frame)
{
    if (!frame)
        return;
    MSG_RESP_CONSORTIAMEMBER page;
    ConverNetWorkMessage::convertRespConsortiaMember(frame, page);
    // A reply for a guild previewed earlier may arrive late; without the comparison its members
    // would be mixed into the current preview.
    if (page.guildId != m_nPreviewGuildId || !isVisible())
        return;
    const bool firstPage = page.page == kFirstPage;
    if (firstPage)
        m_vecPreviewMember.clear();
    for (const ServerGuildMemberInfo& member : page.members)
    {
        auto& row = m_vecPreviewMember.emplace_back(std::make_unique<ServerGuildMemberInfo>(member));
        // The guild's id is taken from the head of the page and written into each row.
        row->guildId = page.guildId;
    }
    if (!m_pTablePreviewMember)
        return;
    _reload(m_pTablePreviewMember, page.page);
    // Only the first page opens the preview. Later pages extend the table and must not bring the
    // preview back after the player has left it.
    if (!firstPage)
        return;
    // The preview covers either the guild list or the search page, so both are hidden, whichever
    // tab asked for it.
    Widget(m_playerPreviewInfo).show();
    Widget(m_pLayerGuildList).hide();
    Widget(m_pLayerSearch).hide();
    Widget(m_pCreateBacklayer).show();
}

// Fills the preview's labels. The message is read only for the guild's id and its notice; name,
// funds, members and flag come from the row that the player's list or search already holds.
void GuildCreateUI::onRespConsortiaProclaim(const char* frame)
{
    if (!frame || !isVisible())
        return;
    const MessageReader msg(frame);
    const int guildId = msg.i32(4);
    if (guildId != m_nPreviewGuildId)
        return;
    const auto isGuild = [guildId](const std::unique_ptr<ServerCorpsInfo>& row) { return row->guildId == guildId; };
    const ServerCorpsInfo* guild = nullptr;
    // The guild list is looked through first and the search rows only if it has no match. A guild
    // present in both is shown with the data from the list.
    if (const auto found = std::ranges::find_if(m_vecGuildList, isGuild); found != m_vecGuildList.end())
        guild = found->get();
    else if (const auto inSearch = std::ranges::find_if(m_vecSearchGuild, isGuild); inSearch != m_vecSearchGuild.end())
        guild = inSearch->get();
    // Without a row there is nothing to show beside the notice, so the labels keep their texts.
    if (!guild)
        return;

    _formatPreviewLabel("m_pTextGuildName", SSString(guild->name));
    _formatPreviewLabel("m_pTextValue_1", guild->figure);
    _formatPreviewLabel("m_pTextValue_2", guild->funds);
    _formatPreviewLabel("m_pTextValue_3", guild->memberCount, guild->memberMax);
    _formatPreviewLabel("m_pTextValue_4", guild->guildId);
    // Up to its zero byte, or to the end of a frame without one.
    _formatPreviewLabel("m_pTextSlogan", SSString(msg.text(kNoticeOffset)));
    // A flag that the table lacks leaves the icon as it is.
    if (const CorpFlagInfo* flag = CorpsConfig::singleton()->getCorpFlagInfoByID(guild->flagId);
        flag && m_pImgGuildIcon)
        CUISprite::initWithFile(m_pImgGuildIcon, flag->imageIcon);
}

void GuildCreateUI::onPlayerGuildInfoChanged(const MySelfGuildInfo& info, int flags)
{
    // Three conditions must hold: the screen is visible, the player now has a guild, and the
    // change concerns the guild's record. A change in the techs alone does not close the screen.
    if (!isVisible() || info.guildId <= 0 || (flags & E_GuildChange_Record) == 0)
        return;
    // The main screen is opened before this dialog closes itself.
    GuildMainUI::singleton()->showUI(false);
    _clearAllData();
    closeUI(false);
}

// Rows

engine::Size GuildCreateUI::cellSizeForTable(CUITableView* table)
{
    // A table whose holder was missing is a null reference, and a null argument would compare
    // equal to it, so null is turned away first.
    if (!table)
        return {};
    if (table == m_pTableChargeFlag)
        return m_sizeChargeFlagCell;
    if (table == m_pTableFreeFlag)
        return m_sizeFreeFlagCell;
    if (table == m_pTablePreviewMember)
        return m_sizePreviewMemberCell;
    if (table == m_pTableSearchGuild)
        return m_sizeSearchGuildCell;
    if (table == m_pTableGuildList)
        return m_sizeGuildListCell;
    return {};
}

unsigned GuildCreateUI::numberOfCellsInTableView(CUITableView* table)
{
    if (!table)
        return 0;
    // For the two flag tables the count is in rows of several flags, for the others it is one row
    // per record.
    if (table == m_pTableChargeFlag)
        return m_nChargeFlagRows;
    if (table == m_pTableFreeFlag)
        return m_nFreeFlagRows;
    if (table == m_pTablePreviewMember)
        return static_cast<unsigned>(m_vecPreviewMember.size());
    if (table == m_pTableSearchGuild)
        return static_cast<unsigned>(m_vecSearchGuild.size());
    if (table == m_pTableGuildList)
        return static_cast<unsigned>(m_vecGuildList.size());
    return 0;
}

CUITableViewCell* GuildCreateUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    const bool ours =
        table && (table == m_pTableChargeFlag || table == m_pTableFreeFlag || table == m_pTablePreviewMember ||
                  table == m_pTableSearchGuild || table == m_pTableGuildList);
    // A foreign table is refused before a cell is taken from its queue or created.
    if (!ours)
        return nullptr;
    // A reused cell still carries the row built for it earlier; the fill methods find that row by
    // its tag and only give it new data.
    CUITableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = CUITableViewCell::create();
    if (table == m_pTableChargeFlag)
        return _chargeFlagTableAtIndex(cell, index);
    if (table == m_pTableFreeFlag)
        return _freeFlagTableAtIndex(cell, index);
    if (table == m_pTablePreviewMember)
        return _previewMemberTableAtIndex(cell, index);
    if (table == m_pTableSearchGuild)
        return _checkGuildTableAtIndex(cell, index);
    return _guildListTableAtIndex(cell, index);
}

CUITableViewCell* GuildCreateUI::_guildListTableAtIndex(CUITableViewCell* cell, unsigned index)
{
    return _guildRow(cell, index, rowAt(m_vecGuildList, index), kGuildRowTag, m_sizeGuildListCell);
}

CUITableViewCell* GuildCreateUI::_checkGuildTableAtIndex(CUITableViewCell* cell, unsigned index)
{
    return _guildRow(cell, index, rowAt(m_vecSearchGuild, index), kSearchRowTag, m_sizeSearchGuildCell);
}

CUITableViewCell* GuildCreateUI::_guildRow(CUITableViewCell* cell, unsigned index, const ServerCorpsInfo* guild,
                                           int tag, const engine::Size& rowSize)
{
    // An index without a record returns the cell as it came, since the table needs a cell in any
    // case.
    if (!guild)
        return cell;
    // The cast gives null both for a new cell without a child and for a child of another type, and
    // a row is then built.
    auto* row = dynamic_cast<PreviewGuildCell*>(cell->getChildByTag(tag));
    if (!row)
    {
        row = PreviewGuildCell::createCell(static_cast<int>(index), nullptr);
        if (!row)
            return cell;
        cell->addChild(row, tag, tag);
        // Layers place themselves by their lower left corner by default. With the anchor in the
        // middle and no longer ignored, half the row size as position centres the row in its cell.
        row->setAnchorPoint({0.5f, 0.5f});
        row->ignoreAnchorPointForPosition(false);
        row->setPosition({rowSize.width / 2, rowSize.height / 2});
    }
    // Runs for new and reused rows alike; a reused one would otherwise go on showing the guild it
    // had before.
    row->setGuildInfo(guild, static_cast<int>(index));
    return cell;
}

CUITableViewCell* GuildCreateUI::_previewMemberTableAtIndex(CUITableViewCell* cell, unsigned index)
{
    const ServerGuildMemberInfo* member = rowAt(m_vecPreviewMember, index);
    if (!member)
        return cell;
    auto* row = dynamic_cast<GuildMemberCell*>(cell->getChildByTag(kMemberRowTag));
    if (!row)
    {
        row = GuildMemberCell::createCell(static_cast<int>(index), nullptr);
        if (!row)
            return cell;
        cell->addChild(row, kMemberRowTag, kMemberRowTag);
        row->setAnchorPoint({0.5f, 0.5f});
        row->ignoreAnchorPointForPosition(false);
        row->setPosition({m_sizePreviewMemberCell.width / 2, m_sizePreviewMemberCell.height / 2});
        // Bound once, when the row is built. The row reports the member it shows at the time of
        // the tap, so reuse needs no new binding.
        row->bindCellCallback(this, [this](const MenuItemUserInfo& info) { onCellClicked(info); });
    }
    row->setGuildMemberInfo(static_cast<int>(index), member);
    return cell;
}

// The member menu

void GuildCreateUI::onCellClicked(const MenuItemUserInfo& info)
{
    // The menu is only for other members: the player's own row and rows of another kind open
    // nothing.
    if (!isVisible() || info.userId == ownUserId() || info.kind != MenuItemUserInfo::Kind::OtherMember)
        return;
    engine::Node* root = getRootLayer();
    if (!root)
        return;
    const TextInfo title = formatted("g_see_box_membername", info.name);

    // The member's data is captured by value, because the reference passed in ends with this call
    // while the entry may be tapped much later.
    CUISocialMenu::Entries entries = {{localised("g_see_box_btn_visit"), [this, info] {
                                           CVisitCityManager* visits = CVisitCityManager::singleton();
                                           visits->reqVisit(info.userId, 0);
                                           // The dialog is hidden rather than closed for the
                                           // visit, since visitCityCallBack uses it again on the
                                           // return.
                                           hideUI();
                                           visits->setFuncOnReturn([this] { visitCityCallBack(); });
                                           removeMenuUIChild();
                                       }}};
    // Someone who is already a friend gets no entry for adding him.
    if (!FriendManager::singleton()->getFriendInfo(info.userId))
        entries.push_back({localised("g_see_box_btn_joinfriend"), [this, info] {
                               FriendManager::singleton()->addFriend(info.userId);
                               removeMenuUIChild();
                           }});

    CUISocialMenu* menu = CUISocialMenu::create(&title, entries);
    if (!menu)
        return;
    // The tag allows one menu at a time. The earlier one, shown or hidden, is removed only after
    // the new one could be made.
    if (engine::Node* earlier = root->getChildByTag(SC_MENU_UI_TAG))
        earlier->removeFromParent();
    root->addChild(menu, SC_MENU_UI_TAG, SC_MENU_UI_TAG);

    // Centred on the touched row, and kept inside the window.
    const engine::Size size = menu->getContentSize();
    const engine::Size window = engine::Director::shared().getWinSize();
    // Half the menu's size is taken off the row's middle to get the lower left corner, which is
    // then clamped. In a window 960 wide, a menu of 300 over a row centred at 900 starts at 750
    // and is pulled back to 660. The upper limit is applied last, so a menu wider than the window
    // keeps its right edge inside and runs over on the left.
    engine::Point corner = {info.worldCentre.x - size.width / 2, info.worldCentre.y - size.height / 2};
    corner.x = std::min(std::max(corner.x, 0.0f), window.width - size.width);
    corner.y = std::min(std::max(corner.y, 0.0f), window.height - size.height);
    // The corner was worked out in world coordinates, while a child is placed in those of its
    // parent.
    menu->setPosition(root->convertToNodeSpace(corner));
}

// Hides the menu instead of removing it. The call comes from the actions of the menu's own
// entries, which must stay alive while they run; the hidden menu is removed when onCellClicked
// puts up the next one.
void GuildCreateUI::removeMenuUIChild()
{
    if (engine::Node* root = getRootLayer())
    {
        if (engine::Node* menu = root->getChildByTag(SC_MENU_UI_TAG))
            menu->setVisible(false);
    }
}

void GuildCreateUI::visitCityCallBack()
{
    GameLogic::singleton()->SetGameState(E_Game_State::OwnCity);
    // The guild list is asked for anew after a visit. The dialog is shown in the same call,
    // because onRespRankConsortia drops a reply that arrives while it is hidden.
    _reqGuildList(kGuildListKind, "");
    showUI(false);
}

// Founding a guild

CUIButton* GuildCreateUI::createFlagNode(const CorpFlagInfo* flag, engine::Node* node)
{
    // The action keeps the flag's id and not the pointer, and onFlagSelected looks it up again. A
    // null flag gives the id 0.
    return guild_flags::flagButton(
        flag, node, members(), [this, id = flag ? flag->id : 0] { onFlagSelected(id); },
        guild_flags::FlagSize::FlagScale);
}

// Builds one real button to learn its size, so the lists follow the size the buttons actually
// have. A zero size tells the caller that no flag fits.
engine::Size GuildCreateUI::_measureFlagButton()
{
    const CorpFlagInfo* flag = CorpsConfig::singleton()->getCorpFlagInfoByID(kMeasuringFlagId);
    if (!flag)
        return {};
    // Kept while it is measured; its action goes, or a later button at its address would inherit it.
    CUIButton* button = createFlagNode(flag, nullptr);
    const engine::Size size = button->getContentSize();
    members().unbind(button);
    return size;
}

// Works out how many flags fit in a row, how many rows that makes and how high they are. A row of
// 500 with flags 120 wide holds 4, and 10 flags then need (10 + 3) / 4 = 3 rows.
void GuildCreateUI::_measureFlagLists()
{
    const CorpsConfig* rules = CorpsConfig::singleton();
    const auto rowsFor = [](size_t flags, unsigned perRow) {
        // A row narrower than one flag holds none, and then there are no rows.
        return perRow == 0 ? 0u : static_cast<unsigned>((flags + perRow - 1) / perRow);
    };
    const auto perRowIn = [](float rowWidth, float flagWidth) {
        // A width of zero is caught before the division. The cast drops the fraction, so a flag
        // that fits only in part is not counted.
        return flagWidth > 0 && rowWidth >= flagWidth ? static_cast<unsigned>(rowWidth / flagWidth) : 0u;
    };

    // A list whose table is missing keeps these zeros, and no numbers of an earlier layout remain.
    m_nChargeFlagsPerRow = m_nChargeFlagRows = 0;
    m_nFreeFlagsPerRow = m_nFreeFlagRows = 0;
    if (m_pTableChargeFlag)
    {
        const engine::Size button = _measureFlagButton();
        const CorpsConfig::FlagMap& charged = rules->getFlagInfoByCashType(CorpFlagInfo::Paid);
        m_nChargeFlagsPerRow = perRowIn(m_sizeChargeFlagCell.width, button.width);
        m_nChargeFlagRows = rowsFor(charged.size(), m_nChargeFlagsPerRow);
        m_sizeChargeFlagCell.height = button.height;
        // One label gives the price for the charged list, taken from its first flag.
        if (!charged.empty())
            _formatLabel("m_pTextCharge", charged.begin()->second.cash);
    }
    if (m_pTableFreeFlag)
    {
        const engine::Size button = _measureFlagButton();
        const CorpsConfig::FlagMap& free = rules->getFlagInfoByCashType(CorpFlagInfo::Free);
        // Each flag list has as many flags in a row as its own width holds: with the charged list's number, a wider
        // free list would count fewer rows than its flags fill, and the flags past them could never be chosen.
        m_nFreeFlagsPerRow = perRowIn(m_sizeFreeFlagCell.width, button.width);
        m_nFreeFlagRows = rowsFor(free.size(), m_nFreeFlagsPerRow);
        m_sizeFreeFlagCell.height = button.height;
        if (!free.empty() && m_pImgFlag)
        {
            CUISprite::initWithFile(m_pImgFlag, free.begin()->second.imageIcon);
            // The first free flag is chosen in advance and shown as such, so a player who never
            // opens the flag page still founds the guild with a flag of the table.
            m_nSelectedFlagId = free.begin()->first;
        }
    }
}

CUITableViewCell* GuildCreateUI::_chargeFlagTableAtIndex(CUITableViewCell* cell, unsigned index)
{
    return _flagRow(cell, index, CorpFlagInfo::Paid, m_nChargeFlagsPerRow, m_sizeChargeFlagCell);
}

CUITableViewCell* GuildCreateUI::_freeFlagTableAtIndex(CUITableViewCell* cell, unsigned index)
{
    return _flagRow(cell, index, CorpFlagInfo::Free, m_nFreeFlagsPerRow, m_sizeFreeFlagCell);
}

// The number per row must be the one the row count was computed with; with another, the rows would
// no longer cover the flags exactly.
CUITableViewCell* GuildCreateUI::_flagRow(CUITableViewCell* cell, unsigned index, int cashType, unsigned perRow,
                                          const engine::Size& rowSize)
{
    return guild_flags::fillFlagRow(
        cell, index, cashType, rowSize.width, static_cast<int>(perRow),
        [this](const CorpFlagInfo* flag, engine::Node* reuse) { return createFlagNode(flag, reuse); });
}

void GuildCreateUI::onSelectFlagButtonClicked()
{
    Widget(m_pLayerFlag).show();
    // Both tables are reloaded whenever the page opens, since their counts and heights were set
    // after the tables had been created.
    for (CUITableView* table : {m_pTableChargeFlag.get(), m_pTableFreeFlag.get()})
    {
        if (table)
            table->reloadData();
    }
    Widget(m_pLayerCreate).hide();
    Widget(m_pCreateBacklayer).show();
}

void GuildCreateUI::onFlagSelected(int flagId)
{
    // The page closes before the flag is looked up. With an unknown id the player is back on the
    // create page, with the earlier flag and price unchanged.
    Widget(m_pLayerFlag).hide();
    Widget(m_pLayerCreate).show();
    Widget(m_pCreateBacklayer).hide();
    const CorpsConfig* rules = CorpsConfig::singleton();
    const CorpFlagInfo* flag = rules->getCorpFlagInfoByID(flagId);
    if (!flag)
        return;
    if (m_pImgFlag)
        CUISprite::initWithFile(m_pImgFlag, flag->imageIcon);
    m_nSelectedFlagId = flagId;
    // The sum starts from the base price at each choice, so changing the flag does not add up:
    // with a base of 500, a flag of 200 shows 700, and a free one chosen next shows 500 again if
    // its cash is 0.
    _formatLabel("m_pTextCreate", rules->getCreateMoney() + flag->cash, "", "");
}

void GuildCreateUI::onCreateGuildButtonClicked()
{
    const std::string name = textOfEditor(m_pTextInput);
    const std::string notice = textOfEditor(m_pTextGuildInfoValue);
    const int value = m_pTextValue ? readValue(m_pTextValue->getString()) : 0;
    // An empty name stops the request with a tip, but only if there is an editor to type one in.
    if (m_pTextInput && name.empty())
        return TipUIMgr::singleton()->showSystemTip("guild_create_no_name");

    // The editors keep the name and the notice within their fields, so neither is cut here.
    MessageWriter(MsgId::CreateGuild, 312)
        .i64(8, ownUserId())
        .text(16, kNameField - 1, name)
        .text(48, kNoticeField - 1, notice)
        .i32(304, value)
        .u8(308, static_cast<uint8_t>(m_nSelectedFlagId))
        .send();
}

void GuildCreateUI::onRespCreateConsortia(const char* frame)
{
    if (!frame || !isVisible())
        return;
    // 0 means that the guild exists. From 1 to 6 the number is appended to the key, so 3 shows the
    // text error_23; a higher number shows nothing.
    const uint32_t result = MessageReader(frame).u32(4);
    if (result == 0)
    {
        // The rows are dropped and the guild's main screen is opened before this dialog closes.
        _clearAllData();
        GuildMainUI::singleton()->showUI(false);
        closeUI(false);
        return;
    }
    constexpr uint32_t kLastError = 6;
    if (result <= kLastError)
        TipUIMgr::singleton()->showSystemTip("error_2" + std::to_string(result));
}

// The editors

bool GuildCreateUI::onTextFieldInsertText(CUITextFieldTTF* field, std::string_view text)
{
    // Returning true refuses the text, false lets the editor insert it. A field that is no
    // CUITextEditor, or one with a negative limit, takes the text unchecked.
    auto* editor = dynamic_cast<CUITextEditor*>(field);
    if (!editor || editor->getLengthLimit() < 0)
        return false;
    const int had = utf16Length(editor->getString());
    const int added = utf16Length(text);
    const int limit = editor->getLengthLimit();
    // Text that does not fit is refused whole and not shortened. With a limit of 21 and 20 units
    // present, an emoji of two units would make 22 and is turned away.
    if (had >= limit || had + added > limit)
        return true;
    // The text is not in the editor yet, so the tip goes by the length the editor is about to
    // have.
    if (editor == m_pTextInput)
        Widget(m_pTextInputTip_1).setVisible(had + added == 0);
    else if (editor == m_pTextGuildInfoValue)
        Widget(m_pTextInputTip_2).setVisible(had + added == 0);
    // The number field turns away a piece that contains no digit.
    if (editor == m_pTextValue)
        return text.find_first_of(kDigits) == std::string_view::npos;
    return false;
}

bool GuildCreateUI::onTextFieldDeleteBackward(CUITextFieldTTF* field, std::string_view deleted)
{
    // The editor still holds the deleted character here, so its length is taken off. Deleting a
    // lone emoji gives 2 - 2 = 0, and the tip comes back.
    const int left = utf16Length(field ? field->getString() : std::string()) - utf16Length(deleted);
    if (field && field == m_pTextInput.get())
        Widget(m_pTextInputTip_1).setVisible(left <= 0);
    else if (field && field == m_pTextGuildInfoValue.get())
        Widget(m_pTextInputTip_2).setVisible(left <= 0);
    // False lets the deletion go ahead; this method only looks after the tips.
    return false;
}
