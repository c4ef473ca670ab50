// The chat of the own city: a panel that slides in from the left, with a tab and a list each for the world, private,
// friend and guild channels, an input strip and a player menu on a tapped line. The one instance is also the store of
// the chat: it is made in the first load step, hears the chat messages from then on whether it is shown or not, and
// keeps the lines and the block list until the process ends. Its constructor touches no layout.
#pragma once

#include "core/app/GameLogic.h"
#include "screens/chat/ChatInfo.h"
#include "ui/dialog/CUISocialMenu.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CUIButton;
class CUILabelTTF;
class CUILayer;
class CUITextEditor;
class MessageReader;

class ChatUI : public UIDialog<ChatUI>, public CUITableViewDelegate, public CUITableViewDataSource, public ILogicRunner
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_chat.ccbi";
    // Each list keeps that many of its newest lines.
    static constexpr size_t kMaxLines = 50;
    // Between two lines to the world channel.
    static constexpr uint32_t kWorldCoolDownMs = 10000;
    // Between two automatic pulls of world lines.
    static constexpr uint32_t kWorldPullMs = 1000;

    enum Tab : int32_t
    {
        kNoTab = -1,
        kWorldTab = 0,
        kPrivateTab = 1,
        kFriendTab = 2,
        kGuildTab = 3,
        kTabCount = 4,
    };

    ChatUI();
    ~ChatUI() override;

    // Slides the panel in, opening the dialog, or out, after which the HUD closes it.
    void showChat(bool show);
    // Makes that player the private partner and shows the private tab; the chat must be shown.
    void chatToUser(int64_t userId, const std::string& name);
    // For the friend manager: the friend tab shows the friends anew, if it is the one shown.
    void refreshFriend();

    // The lists, oldest line first. Null for an index outside the list; the line stays valid until its list changes.
    const ChatInfo* getWorldChatInfo(int index) const { return _line(m_vecWorldChat, index); }
    const ChatInfo* getPrivateChatInfo(int index) const { return _line(m_vecPrivateChat, index); }
    const ChatInfo* getGuildChatInfo(int index) const { return _line(m_vecGuildChat, index); }
    size_t lineCount(Tab tab) const;
    // The block list holds back later lines of a user; those already in a list stay.
    bool isFilterUser(int64_t userId) const;
    // Blocks the user, or unblocks one who is blocked; true when the user is now blocked. Closes the player menu.
    bool filterUser(int64_t userId);
    // Private and guild lines that arrived while the chat was closed.
    int unreadCount() const { return m_nUnreadNum; }

    void Run() override;

private:
    using Lines = std::vector<ChatInfo>;

    static const ChatInfo* _line(const Lines& lines, int index);

    void bindController(UIMembers& members) override;
    void initControls() override;
    void onClose() override;

    // The lists
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    Tab _tabOf(const CUITableView* table) const;
    CUITableView* _table(Tab tab) const { return m_tables[tab]; }
    void _reload(Tab tab) const;

    // The controls
    void _bindEditor(CUITextEditor* editor);
    void _showEnd();
    void _clkTab(int tab);
    bool _isWorldChat() const;
    bool _isWorldCoolingDown() const;
    void _clkSendChat();
    void _clkAutoRecMsg();
    void _clkInput();

    // The player menu
    void _showMenuOther(CUITableViewCell* cell, const engine::Size& rowSize, int64_t userId, const std::string& name);
    void _showMenuFriend(CUITableViewCell* cell, const engine::Size& rowSize, int64_t userId, const std::string& name);
    void _showMenu(CUITableViewCell* cell, const engine::Size& rowSize, const std::string& name,
                   const CUISocialMenu::Entries& entries);
    void _hideMenu();
    void _clkMenuVisit(int64_t userId);
    void _clkMenuChat(int64_t userId, const std::string& name);
    void _clkMenuAddFriend(int64_t userId);
    void _clkMenuDelFriend(int64_t userId);

    // The messages
    void _registerNetworkMsg();
    void _onRespChat(const char* frame);
    void _onRespWorldChat(const char* frame);
    void _onRespGuildBrocast(const char* frame);
    void _addGuildHint(const MessageReader& msg);
    void _reqSendChat(const std::string& text);
    void _reqWorldChat();
    void _keepLine(Lines& lines, ChatInfo line, Tab tab, bool countsUnread);
    static void _checkChatCount(Lines& lines);
    static std::string _getChatTime();

    int32_t m_nCurTab = kNoTab;
    int32_t m_nUnreadNum = 0;
    bool m_bAutoRecMsg = true;
    Lines m_vecWorldChat;
    Lines m_vecPrivateChat;
    Lines m_vecGuildChat;
    std::vector<int64_t> m_listFilterUser;
    int64_t m_nChatUserId = 0;
    std::string m_sChatUserName;
    // The clock in ms at the last world line sent; 0 once its cool-down has run out. The comparisons are made on
    // the unsigned clock, which wraps.
    int32_t m_nWorldChatTime = -10001;
    engine::WeakRef<CUISocialMenu> m_pSocialMenu;

    std::array<engine::WeakRef<CUIButton>, kTabCount> m_pBtnTab;
    std::array<engine::WeakRef<engine::Node>, kTabCount> m_pImgTabNormal;
    std::array<engine::WeakRef<engine::Node>, kTabCount> m_pImgTabHightLight;
    engine::WeakRef<CUIButton> m_pBtnSend;
    engine::WeakRef<engine::Node> m_pLayerChat;
    engine::WeakRef<CUILayer> m_pLayerInput;
    engine::WeakRef<CUITextEditor> m_pTextInput;
    engine::WeakRef<CUILayer> m_pLayerInputPrivate;
    engine::WeakRef<CUILabelTTF> m_pTextInputPrivateName;
    engine::WeakRef<CUITextEditor> m_pTextInputPrivate;
    engine::WeakRef<engine::Node> m_pImgChatLogLock;
    engine::WeakRef<engine::Node> m_pImgChatLogPlay;
    engine::WeakRef<engine::Node> m_pTextCdTime;
    engine::WeakRef<CUIButton> m_pBtnChatLog;
    std::array<engine::WeakRef<CUITableView>, kTabCount> m_tables;
    std::array<engine::Size, kTabCount> m_cellSizes;
    engine::WeakRef<engine::Node> m_pLayerPosition;

    // Shared by the process: the clock in ms at the last check for the automatic pull.
    static inline uint32_t s_nLastWorldPullTime = 0;
};
