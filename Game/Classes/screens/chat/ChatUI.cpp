// The screen of the chat: its controls, tabs, sending, the pull of world lines and the player menu. What it keeps and
// hears is in ChatMessages.cpp.
#include "screens/chat/ChatUI.h"

#include "Engine/actions/Actions.h"
#include "city/CVisitCityManager.h"
#include "core/SSTimer.h"
#include "player/Player.h"
#include "player/friends/FriendManager.h"
#include "player/guild/GuildDataManager.h"
#include "screens/chat/ChatCells.h"
#include "screens/hud/MainUI.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/text/CUILabelBMFont.h"
#include "ui/text/CUILabelTTF.h"
#include "ui/text/CUITextEditor.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUILayer.h"

namespace
{
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideEaseRate = 2.0f;
constexpr engine::Color3 kInputColor{255, 255, 255};

// Tabs count from 0, the members of the layout from 1, so tab 0 asks for number 1.
std::string tabMember(std::string_view prefix, int tab)
{
    return numbered(prefix, tab + 1);
}

// Null has two causes, a tab without rows of its own and a layout that cannot be read; callers
// have to cope with both.
ChatCellUI* createCell(ChatUI::Tab tab)
{
    switch (tab)
    {
    case ChatUI::kWorldTab:
        return ChatCellUI::createCell<ChatWorldCellUI>();
    case ChatUI::kPrivateTab:
        return ChatCellUI::createCell<ChatPrivateCellUI>();
    case ChatUI::kFriendTab:
        return ChatCellUI::createCell<ChatFriendCellUI>();
    case ChatUI::kGuildTab:
        return ChatCellUI::createCell<ChatGuildCellUI>();
    default:
        return nullptr;
    }
}

int64_t ownId()
{
    return GetMainPlayer()->GetUserId();
}
} // namespace

// Listening starts with construction and not with the first showing, so that lines are kept and
// counted while the chat is hidden.
ChatUI::ChatUI()
{
    _registerNetworkMsg();
    GameLogic::singleton()->AddRunner(this);
    setAutoClosable(false);
}

ChatUI::~ChatUI()
{
    NetMessage::Instance()->UnregisterListener(this);
}

void ChatUI::showChat(bool show)
{
    // The screen has to be visible before the slide ends, because _showEnd selects a tab and
    // _reload does nothing on a hidden screen.
    if (show && !isVisible())
        showUI(true);
    // The panel travels its own width between -width and 0: with a width of 600 it starts at -600
    // and arrives at 0 after 0.3 seconds. Stopping the running actions also drops the call at
    // their end, so a closing slide that is turned round no longer reaches closeChat.
    const Widget panel(m_pLayerChat);
    const float width = m_pLayerPosition ? m_pLayerPosition->getContentSize().width : 0;

    using namespace engine::act;
    // A tap during the slide turns it round.
    panel.stopActions();
    if (show)
    {
        if (m_pLayerChat)
            m_pLayerChat->setPosition({-width, 0});
        panel.runAction(
            sequence({easeInOut(moveTo(kSlideSeconds, {0, 0}), kSlideEaseRate), call([this] { _showEnd(); })}));
        m_nUnreadNum = 0;
        MainUI::singleton()->setChatTipNum(0);
    }
    else
    {
        panel.runAction(sequence({easeInOut(moveTo(kSlideSeconds, {-width, 0}), kSlideEaseRate),
                                  call([] { MainUI::singleton()->closeChat(); })}));
    }
}

// The partner is stored before _clkTab, which reads it to choose the input strip. The name must
// also be copied before _hideMenu, since it may refer to the copy held by the menu entry that was
// tapped, and that menu is about to go.
void ChatUI::chatToUser(int64_t userId, const std::string& name)
{
    m_nChatUserId = userId;
    m_sChatUserName = name;
    _hideMenu();
    _clkTab(kPrivateTab);
}

// Choosing the friend tab only requests the status and does not reload, so the list depends on
// this call to show what has arrived.
void ChatUI::refreshFriend()
{
    if (isVisible() && m_nCurTab == kFriendTab)
        _reload(kFriendTab);
}

void ChatUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnClose", [this] { showChat(false); });
    m_pBtnChatLog = members.find<CUIButton>("m_pBtnChatLog");
    members.onTap(m_pBtnChatLog, [this] { _clkAutoRecMsg(); });
    m_pBtnSend = members.find<CUIButton>("m_pBtnSend");
    members.onTap(m_pBtnSend, [this] { _clkSendChat(); });
    for (int tab = 0; tab < kTabCount; ++tab)
    {
        m_pBtnTab[tab] = members.find<CUIButton>(tabMember("m_pBtnTab_", tab));
        m_pImgTabNormal[tab] = members.find(tabMember("m_pImgTabNormal_", tab));
        m_pImgTabHightLight[tab] = members.find(tabMember("m_pImgTabHightLight_", tab));
        // The tab is captured by value, because the tap comes long after the loop has moved on.
        members.onTap(m_pBtnTab[tab], [this, tab] { _clkTab(tab); });
        members[tabMember("m_pTextTab_", tab)].localise();
    }

    m_pLayerChat = members.find("m_pLayerChat");
    m_pLayerInput = members.find<CUILayer>("m_pLayerInput");
    m_pTextInput = members.find<CUITextEditor>("m_pTextInput");
    m_pLayerInputPrivate = members.find<CUILayer>("m_pLayerInputPrivate");
    m_pTextInputPrivateName = members.find<CUILabelTTF>("m_pTextInputPrivateName");
    m_pTextInputPrivate = members.find<CUITextEditor>("m_pTextInputPrivate");
    // A touch anywhere on a strip opens the keyboard for its editor, so the player need not hit
    // the text itself.
    for (CUILayer* strip : {m_pLayerInput.get(), m_pLayerInputPrivate.get()})
    {
        if (strip)
            strip->setTouchDownDelegate([this] { _clkInput(); });
    }
    Widget(m_pLayerInputPrivate).show();
    Widget(m_pTextInputPrivateName).hide();
    // The name takes the size of its text.
    if (m_pTextInputPrivateName)
        m_pTextInputPrivateName->setDimensions({0, 0});
    _bindEditor(m_pTextInput);
    _bindEditor(m_pTextInputPrivate);

    m_pImgChatLogPlay = members.find("m_pImgChatLogPlay");
    m_pImgChatLogLock = members.find("m_pImgChatLogLock");
    Widget(m_pImgChatLogPlay).setVisible(m_bAutoRecMsg);
    Widget(m_pImgChatLogLock).setVisible(!m_bAutoRecMsg);
    m_pTextCdTime = members.find<CUILabelBMFont>("m_pTextCdTime");
    Widget(m_pTextCdTime).hide();
    m_pLayerPosition = members.find("m_pLayerPosition");

    // The world, private and guild tables lie on top of each other in one area, and _clkTab shows
    // one of them at a time. Where the layout lacks the area, the tab's entry stays null and
    // _reload passes over it.
    const auto addTable = [this](engine::Node* area, Tab tab) {
        if (!area)
            return;
        CUITableView* table = CUITableView::create(this, area->getContentSize());
        table->setDirection(CUIScrollView::Direction::Vertical);
        table->setDelegate(this);
        area->addChild(table);
        m_tables[tab] = table;
    };
    engine::Node* lines = members.find("m_pLayerChatTable");
    for (const Tab tab : {kWorldTab, kPrivateTab, kGuildTab})
        addTable(lines, tab);
    addTable(members.find("m_pLayerFriendTable"), kFriendTab);
}

void ChatUI::_bindEditor(CUITextEditor* editor)
{
    if (!editor)
        return;
    // The limit matches the 64-byte text field less its closing zero. Sending checks the size in
    // bytes once more.
    editor->setLengthLimit(static_cast<int>(ChatInfo::kMaxText));
    editor->setColor(kInputColor);
    editor->setString("");
    editor->setPreferredWidth(editor->getDimensions().width);
    editor->enableMultiline(false);
}

// Every row of a list has the size of a sample row; lines are not measured.
void ChatUI::initControls()
{
    for (const Tab tab : {kWorldTab, kPrivateTab, kFriendTab, kGuildTab})
    {
        // The sample is autoreleased and never joins a table; only its size is kept.
        if (const ChatCellUI* sample = createCell(tab))
            m_cellSizes[tab] = sample->getContentSize();
    }
}

// Mends the HUD's chat button staying hidden when the chat closes some other way than by its own slide, such as for
// a visit that the server then refuses.
void ChatUI::onClose()
{
    MainUI::singleton()->showChatButton();
}

// Runs when the opening slide has finished, so the request for world lines or the filling of the
// table does not fall into the animation. Each completed opening thus begins on the world tab.
void ChatUI::_showEnd()
{
    _clkTab(kWorldTab);
}

// Brings tables, input strips and send button in line with the chosen tab, then fetches or reloads
// its content. It also serves as a refresh when the tab is already the current one.
void ChatUI::_clkTab(int tab)
{
    if (tab < 0 || tab >= kTabCount)
        return;
    // Refused before m_nCurTab changes, so a player without a guild stays on the tab that was
    // open.
    if (tab == kGuildTab && !GuildDataManager::singleton()->playerHaveGuild())
    {
        CMessageBoxMgr::singleton()->showOneButton({.title = localised("message_9"),
                                                    .info = localised("chat_no_guild"),
                                                    .confirm = localised("b_box_cancel_btn")});
        return;
    }
    m_nCurTab = tab;
    for (int each = 0; each < kTabCount; ++each)
    {
        Widget(m_pImgTabHightLight[each]).setVisible(each == tab);
        Widget(m_pImgTabNormal[each]).setVisible(each != tab);
        Widget(m_tables[each]).setVisible(each == tab);
    }

    // A private tab without a partner shows the plain strip, as the world tab does, because what
    // is typed there goes to the world channel. The friend tab shows neither strip.
    const bool withPartner = tab == kPrivateTab && m_nChatUserId != 0;
    const bool hasInput = tab != kFriendTab;
    Widget(m_pLayerInput).setVisible(hasInput && !withPartner);
    Widget(m_pLayerInputPrivate).setVisible(withPartner);
    Widget(m_pTextInputPrivateName)
        .setVisible(tab != kWorldTab && (tab != kPrivateTab || withPartner) && !m_sChatUserName.empty());
    Widget(m_pBtnChatLog).setVisible(hasInput);
    Widget(m_pBtnSend).setVisible(hasInput);
    // Relies on m_nCurTab, so it has to follow the assignment above. The cool-down holds for world
    // lines alone: moving to the guild tab gives the button its colour back, and returning to the
    // world tab greys it again while time remains.
    const bool coolingDown = _isWorldChat() && _isWorldCoolingDown();
    Widget(m_pBtnSend).setGray(coolingDown);
    Widget(m_pTextCdTime).setVisible(coolingDown);

    switch (tab)
    {
    // An empty list waits for the reply to the pull, which reloads the table itself. Otherwise the
    // kept lines are shown at once.
    case kWorldTab:
        if (m_vecWorldChat.empty())
            _reqWorldChat();
        else
            _reload(kWorldTab);
        break;
    case kPrivateTab:
        if (!m_sChatUserName.empty() && m_pTextInputPrivateName)
            m_pTextInputPrivateName->setString("@" + m_sChatUserName + ":");
        _reload(kPrivateTab);
        break;
    case kFriendTab:
        // The list follows when the status arrives.
        FriendManager::singleton()->reqFriendStatus();
        break;
    case kGuildTab:
        _reload(kGuildTab);
        break;
    }
}

// Covers the private tab as long as no partner has been chosen, so the cool-down cannot be avoided
// by writing from there.
bool ChatUI::_isWorldChat() const
{
    return m_nCurTab == kWorldTab || (m_nCurTab == kPrivateTab && m_nChatUserId == 0);
}

bool ChatUI::_isWorldCoolingDown() const
{
    return SSTimer::getTimeCountMS() - static_cast<uint32_t>(m_nWorldChatTime) < kWorldCoolDownMs;
}

void ChatUI::_clkSendChat()
{
    // The visible strip tells which editor the player has typed into.
    CUITextEditor* editor = Widget(m_pLayerInput).isVisible() ? m_pTextInput.get() : m_pTextInputPrivate.get();
    if (!editor || editor->getString().empty())
        return;
    const std::string text = editor->getString();

    if (_isWorldChat())
    {
        // Returns without clearing the editor, so the player can send the same text later.
        if (_isWorldCoolingDown())
            return;
        // Set before the possible _clkTab below, which works out the grey button and the countdown
        // anew from this time.
        m_nWorldChatTime = static_cast<int32_t>(SSTimer::getTimeCountMS());
        Widget(m_pTextCdTime).show();
        Widget(m_pBtnSend).setGray(true);
    }
    // Moving to the world tab first makes _reqSendChat choose the world channel; otherwise it
    // would send a private line to user 0.
    if (m_nCurTab == kPrivateTab && m_nChatUserId == 0)
    {
        _clkTab(kWorldTab);
    }
    else if (m_nCurTab == kPrivateTab)
    {
        // _reqSendChat drops a text that is too long without a word, so it is tested here as well;
        // else the list would show a line that was never sent.
        if (m_sChatUserName.size() > ChatInfo::kMaxName || text.size() > ChatInfo::kMaxText)
            return;
        // The server sends no private line back, so the list shows this copy at once.
        ChatInfo copy{.senderId = ownId(),
                      .targetId = m_nChatUserId,
                      .channel = ChatChannel::OwnPrivateCopy,
                      .senderName = m_sChatUserName,
                      .text = text,
                      .timeText = _getChatTime()};
        // The copy carries the player's own id as sender, which keeps a tap on it from opening the
        // player menu, while its name is the partner's.
        m_vecPrivateChat.push_back(std::move(copy));
        _checkChatCount(m_vecPrivateChat);
        _reload(kPrivateTab);
    }
    _reqSendChat(text);
    editor->setString("");
}

// Switches only the regular pull in Run. Lines that the server sends by itself still come in
// through _onRespChat.
void ChatUI::_clkAutoRecMsg()
{
    m_bAutoRecMsg = !m_bAutoRecMsg;
    Widget(m_pImgChatLogPlay).setVisible(m_bAutoRecMsg);
    Widget(m_pImgChatLogLock).setVisible(!m_bAutoRecMsg);
}

void ChatUI::_clkInput()
{
    if (Widget(m_pLayerInput).isVisible() && m_pTextInput)
        m_pTextInput->attachWithIME();
    else if (Widget(m_pLayerInputPrivate).isVisible() && m_pTextInputPrivate)
        m_pTextInputPrivate->attachWithIME();
}

// Nothing advances while the chat is hidden. A cool-down that ran out meanwhile is cleared by the
// first call after the chat is visible again, since it is measured from the time of sending and
// not counted down.
void ChatUI::Run()
{
    if (!isVisible())
        return;
    const uint32_t now = SSTimer::getTimeCountMS();
    // Zero means that no cool-down is waiting to be cleared.
    if (m_nWorldChatTime > 0)
    {
        const uint32_t elapsed = now - static_cast<uint32_t>(m_nWorldChatTime);
        if (elapsed >= kWorldCoolDownMs)
        {
            m_nWorldChatTime = 0;
            Widget(m_pTextCdTime).hide();
            Widget(m_pBtnSend).setGray(false);
        }
        else
        {
            // Whole seconds, rounded down: with 2500 ms left it shows 2, and during the last
            // second 0.
            Widget(m_pTextCdTime).setTextKey("chat_cd_time", static_cast<int>((kWorldCoolDownMs - elapsed) / 1000));
        }
    }
    // The time moves on even when no pull is made, so returning to the world tab or switching the
    // pull on again waits for the next full interval instead of pulling in the same moment.
    if (now - s_nLastWorldPullTime >= kWorldPullMs)
    {
        s_nLastWorldPullTime = now;
        if (m_bAutoRecMsg && m_nCurTab == kWorldTab)
            _reqWorldChat();
    }
}

// The lists

ChatUI::Tab ChatUI::_tabOf(const CUITableView* table) const
{
    for (const Tab tab : {kWorldTab, kPrivateTab, kFriendTab, kGuildTab})
    {
        // Without the test for null, a null table would match the first tab whose table was never
        // created.
        if (table && m_tables[tab] == table)
            return tab;
    }
    return kNoTab;
}

// Skipping a hidden screen loses nothing: the lines are already in their lists, and _clkTab shows
// them after the next opening.
void ChatUI::_reload(Tab tab) const
{
    if (isVisible() && m_tables[tab])
        m_tables[tab]->reloadData();
}

// The friend tab counts 0 here because its rows come from FriendManager; numberOfCellsInTableView
// asks there instead.
size_t ChatUI::lineCount(Tab tab) const
{
    switch (tab)
    {
    case kWorldTab:
        return m_vecWorldChat.size();
    case kPrivateTab:
        return m_vecPrivateChat.size();
    case kGuildTab:
        return m_vecGuildChat.size();
    default:
        return 0;
    }
}

// A table that asks before addTable has stored it belongs to no tab yet and gets an empty size,
// just as it gets no rows.
engine::Size ChatUI::cellSizeForTable(CUITableView* table)
{
    const Tab tab = _tabOf(table);
    return tab == kNoTab ? engine::Size{} : m_cellSizes[tab];
}

unsigned ChatUI::numberOfCellsInTableView(CUITableView* table)
{
    const Tab tab = _tabOf(table);
    if (tab == kFriendTab)
        return static_cast<unsigned>(FriendManager::singleton()->getFriendCount());
    return static_cast<unsigned>(lineCount(tab));
}

CUITableViewCell* ChatUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    const Tab tab = _tabOf(table);
    // A reused row fits without a check of its tab, since each table serves a single tab and hands
    // out its own rows. If nothing can be reused, or the cell is a plain one from the fallback
    // below, the cast gives null and a new row is made.
    auto* cell = dynamic_cast<ChatCellUI*>(table->dequeueCell());
    if (!cell)
        cell = createCell(tab);
    if (!cell)
        return CUITableViewCell::create();
    cell->showCell(static_cast<int>(index));
    return cell;
}

// A tap on a button of the row is the row's own.
void ChatUI::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    const auto* row = dynamic_cast<ChatCellUI*>(cell);
    if (!row || row->isTouchOnControl())
        return;
    const Tab tab = _tabOf(table);
    const ChatInfo* line = nullptr;
    switch (tab)
    {
    case kWorldTab:
        line = getWorldChatInfo(row->rowIndex());
        // The channel test keeps invitations out: their senderId holds the guild's flag, not a
        // player whom one could visit or befriend.
        if (line && line->channel == ChatChannel::World && line->senderId != ownId())
            _showMenuOther(cell, m_cellSizes[tab], line->senderId, line->senderName);
        break;
    case kPrivateTab:
        line = getPrivateChatInfo(row->rowIndex());
        if (line && line->senderId != ownId())
            _showMenuOther(cell, m_cellSizes[tab], line->senderId, line->senderName);
        break;
    case kFriendTab:
        // An id of 0 is the row's starting value and stands for no friend.
        if (const auto* person = dynamic_cast<const ChatFriendCellUI*>(row); person && person->friendId() != 0)
            _showMenuFriend(cell, m_cellSizes[tab], person->friendId(), person->friendName());
        break;
    case kGuildTab:
        line = getGuildChatInfo(row->rowIndex());
        // A hint names a member but has no sender id, so there is nobody to open the menu for.
        if (line && line->channel != ChatChannel::GuildHint && line->senderId != ownId())
            _showMenuOther(cell, m_cellSizes[tab], line->senderId, line->senderName);
        break;
    default:
        break;
    }
}

// The player menu

void ChatUI::_showMenuOther(CUITableViewCell* cell, const engine::Size& rowSize, int64_t userId,
                            const std::string& name)
{
    // The entries hold copies of id and name, because the line may be trimmed from its list while
    // the menu is open. The private entry does not hide the menu itself, as chatToUser does so.
    _showMenu(cell, rowSize, name,
              {{localised("chat_friend_check_btn"),
                [this, userId] {
                    _clkMenuVisit(userId);
                    _hideMenu();
                }},
               {localised("chat_friend_private_btn"), [this, userId, name] { _clkMenuChat(userId, name); }},
               {localised("chat_friend_add_btn"), [this, userId] {
                    _clkMenuAddFriend(userId);
                    _hideMenu();
                }}});
}

void ChatUI::_showMenuFriend(CUITableViewCell* cell, const engine::Size& rowSize, int64_t userId,
                             const std::string& name)
{
    // Deleting is the sole entry here; visiting and private talk have buttons on the friend's row.
    _showMenu(cell, rowSize, name, {{localised("chat_friend_del_btn"), [this, userId] {
                                         _clkMenuDelFriend(userId);
                                         _hideMenu();
                                     }}});
}

// The menu is centred on the row. One that was open has gone already, at the touch that began outside it.
void ChatUI::_showMenu(CUITableViewCell* cell, const engine::Size& rowSize, const std::string& name,
                       const CUISocialMenu::Entries& entries)
{
    // The menu becomes a child of the sliding panel, so it moves along with it and cannot exist
    // without it.
    if (!m_pLayerChat)
        return;
    TextInfo title = localised("chat_p2p_player_name");
    title.m_sText = SSString::fromFormat(title.m_sText, name);
    CUISocialMenu* menu = CUISocialMenu::create(&title, entries);
    m_pSocialMenu = menu;
    m_pLayerChat->addChild(menu);

    // The row lies inside a scrolling table and the menu directly in the panel, so the position
    // goes through world coordinates. A row centred at (300, 500) and a menu of 200 by 120 put the
    // menu's corner at (200, 440) before the conversion back.
    const engine::Point centre = cell->convertToWorldSpace({rowSize.width / 2, rowSize.height / 2});
    const engine::Size& size = menu->getContentSize();
    menu->setPosition(m_pLayerChat->convertToNodeSpace({centre.x - size.width / 2, centre.y - size.height / 2}));
}

// Does nothing when no menu is open, so callers need not ask first.
void ChatUI::_hideMenu()
{
    if (CUISocialMenu* menu = m_pSocialMenu)
        menu->removeFromParent();
    m_pSocialMenu.reset();
}

// Closes the screen directly, without the slide that showChat(false) would play.
void ChatUI::_clkMenuVisit(int64_t userId)
{
    CVisitCityManager::singleton()->reqVisit(userId, 0);
    closeUI(true);
}

void ChatUI::_clkMenuChat(int64_t userId, const std::string& name)
{
    chatToUser(userId, name);
}

void ChatUI::_clkMenuAddFriend(int64_t userId)
{
    FriendManager::singleton()->addFriend(userId);
}

// Reloads at once with whatever FriendManager now holds, and does not wait for refreshFriend.
void ChatUI::_clkMenuDelFriend(int64_t userId)
{
    FriendManager::singleton()->delFriend(userId);
    _reload(kFriendTab);
}
