// The rows of the chat's four lists. A row keeps only what its buttons and a tap on it need, and reads its line from
// ChatUI, or its friend from FriendManager, at every showCell; the lists reuse rows for whatever comes into view.
#pragma once

#include "ui/lists/CUITableViewCell.h"

#include <cstdint>
#include <string>

struct ChatInfo;

class ChatCellUI : public LayoutCell
{
public:
    // Autoreleased; null when the layout cannot be read.
    template <class Cell>
    static Cell* createCell()
    {
        Cell* cell = engine::make<Cell>();
        return cell->loadLayout(Cell::SC_CCB_FILE_PATH) ? cell : nullptr;
    }

    virtual void showCell(int index) = 0;
    // The index that the row last showed; -1 before the first.
    int rowIndex() const { return m_index; }
    // Whether the latest touch on the row began on one of its buttons, which then has it to itself.
    bool isTouchOnControl() const { return m_touchOnControl; }

    bool onTouchBegan(engine::Touch* touch) override;

protected:
    // The row background alternates, row 0 showing the second.
    void showRow(int index);
    void showTime(std::string_view label, const ChatInfo& line) const;
    // Hides the medal when the table has no peerage at all.
    void showPeerage(int battlePower) const;
    void showBlockedMark(int64_t userId) const;
    // A filter button blocks or unblocks the sender of the last line of another player that the row showed.
    void bindFilter(UIMembers& members);
    static bool isOwnLine(const ChatInfo& line);

    int64_t m_sender = 0;

private:
    int m_index = -1;
    bool m_touchOnControl = false;
};

// Another player's world line, one's own, or a guild's invitation with a button to apply.
class ChatWorldCellUI : public ChatCellUI
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_chat_cell_world.ccbi";

    void showCell(int index) override;

private:
    void bindController(UIMembers& members) override;
    void _showInvitation(const ChatInfo& line);
    void _applyGuild() const;

    int32_t m_invitedGuild = 0;
};

// A private line from another player, or one that the player sent.
class ChatPrivateCellUI : public ChatCellUI
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_chat_cell_p2p.ccbi";

    void showCell(int index) override;

private:
    void bindController(UIMembers& members) override;
};

// A friend, with buttons to visit the friend's city and to talk privately.
class ChatFriendCellUI : public ChatCellUI
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_chat_cell_friend.ccbi";

    void showCell(int index) override;
    int64_t friendId() const { return m_friendId; }
    const std::string& friendName() const { return m_friendName; }

private:
    void bindController(UIMembers& members) override;
    void _visitFriend() const;
    void _chatFriend() const;

    int64_t m_friendId = 0;
    std::string m_friendName;
};

// Another member's guild line, one's own, or a notice of what happened in the guild.
class ChatGuildCellUI : public ChatCellUI
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_chat_cell_league.ccbi";

    void showCell(int index) override;

private:
    void bindController(UIMembers& members) override;
};
