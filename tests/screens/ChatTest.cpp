/*
 * Drives the chat window through a fake server: tests deliver binary frames, tap widgets, and then
 * read both what the window shows and what it sent back. The free functions at the top build the
 * incoming frames at fixed byte offsets, and the fixture sets up the player, steps the clock and
 * finds widgets in table rows. Reading the sent frames also empties the server's record, so each
 * check covers only what was sent since the last reading, and the order of checks matters. Lists
 * and counts build up within a test, so later expectations often depend on the lines delivered
 * earlier.
 */
#include "Engine/base/MissingContent.h"
#include "Engine/io/Files.h"
#include "core/SSTimer.h"
#include "player/Player.h"
#include "player/friends/FriendManager.h"
#include "player/guild/GuildDataManager.h"
#include "screens/chat/ChatCells.h"
#include "screens/chat/ChatUI.h"
#include "screens/hud/MainUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/text/CUITextEditor.h"
#include "ui/widgets/CUIButton.h"

using namespace testing;

namespace
{
constexpr int64_t kOwnId = 0x1'0000'0007; // Beyond 32 bits, so that a cut id would show.
constexpr int64_t kMaren = 200001;
constexpr int64_t kTobias = 200002;
// Channel numbers as they stand in a chat frame at offset 28. They are not tab numbers: an
// invitation has a channel of its own but lands in the world list.
constexpr int kWorld = 0;
constexpr int kPrivate = 1;
constexpr int kGuild = 2;
constexpr int kInvitation = 3;

// Builds a live chat line. The name has the 32 bytes from 36 to 68 and the text the 64 bytes from
// 68 to 132. Target and guild default to -1, and a test can chain further writes to replace them,
// as the invitation with a power of 23000 at offset 16 does.
MessageWriter chatLine(int channel, int64_t sender, const std::string& name, const std::string& text, int power = 0)
{
    return serverFrame(1012, 136)
        .i64(8, sender)
        .i64(16, -1)
        .i32(24, -1)
        .i32(28, channel)
        .i32(32, power)
        .bytes(36, name)
        .bytes(68, text);
}

struct PullRecord
{
    int64_t sender;
    std::string name;
    std::string text;
};

// The records as the server lists them, newest first.
MessageWriter worldPull(const std::vector<PullRecord>& records, int count = -1)
{
    // A 16-byte head, then 120 bytes for each record: five records make 616 bytes. Within a record
    // the sender is at 0, the power at 16, the name at 20 and the text at 52.
    MessageWriter frame = serverFrame(1014, 16 + 120 * records.size());
    // A count of -1 means the true number of records. Any count from 0 up is written as given, so
    // a test can announce more records than the frame holds.
    frame.i32(8, count < 0 ? static_cast<int>(records.size()) : count);
    for (size_t index = 0; index < records.size(); ++index)
    {
        const size_t record = 16 + 120 * index;
        frame.i64(record, records[index].sender).i32(record + 16, 1500);
        frame.bytes(record + 20, records[index].name).bytes(record + 52, records[index].text);
    }
    return frame;
}

MessageWriter broadcast(int kind, int64_t member, const std::string& name)
{
    // The kind sits at byte 356. Tests add the fields that only some kinds use, such as an amount
    // at 344 or a rank at 362, by chaining on the result.
    return serverFrame(2235, 424).i64(8, member).bytes(24, name).u8(356, static_cast<uint8_t>(kind));
}

// Takes a pointer to one of the chat's getters, so that one helper can read any list that has such
// a getter.
std::vector<std::string> textsOf(const ChatInfo* (ChatUI::*line)(int) const)
{
    std::vector<std::string> texts;
    // Stops at the first null, so it relies on the getter returning null for the index just past
    // the last line.
    for (int index = 0; const ChatInfo* each = (ChatUI::singleton()->*line)(index); ++index)
        texts.push_back(each->text);
    return texts;
}

class ChatTest : public UITest
{
protected:
    ChatTest()
    {
        // The members below are already initialised when this body runs, so the fake server and
        // the chat exist before the player gets an id and a name.
        engine::Files::setWritablePath(m_content.path());
        player.Init();
        player.SetUserId(kOwnId);
        player.SetName("Rowan");
        FriendManager::singleton();
        GuildDataManager::singleton();
        // The clock starts at the first reading, and a send at its 0 would be no send.
        SSTimer::getTimeCountMS();
        advance(1);
    }

    // Adds a check to every test: the list of missing content must be empty at the end. It has to
    // be an EXPECT, because GoogleTest's fatal ASSERT macros cannot be used in a destructor.
    ~ChatTest() override { EXPECT_THAT(engine::MissingContent::take(), IsEmpty()); }

    // Gives the player guild 77, the number that later shows up in the guild field of a sent guild
    // line. Without a guild the guild tab does not open.
    void joinGuild() { server.deliver(serverFrame(2202, 424).i32(4, /*guild*/ 77)); }

    // Opens the chat and throws away what opening sent, above all the first pull of an empty world
    // list, so that a test sees only its own requests.
    void open()
    {
        chat->showChat(true);
        run(0.5f);
        server.takeFrames();
    }

    // Frames with the game's per-frame runners, which the chat's pull and count-down are.
    void run(float seconds)
    {
        // Whole frames are run until the time is reached, so the real span can be up to about one
        // frame longer than asked. Expectations on times need that much room.
        for (float passed = 0; passed < seconds; passed += RunningScene::kFrameSeconds)
        {
            advance();
            GameLogic::singleton()->Update();
        }
    }

    CUITableView* table(int tab) const
    {
        // The friend table is in a layer of its own. The other three share one layer, where the
        // guild table is the third child, so its index is given by hand while the world and
        // private tabs serve as their own index.
        if (tab == ChatUI::kFriendTab)
            return dynamic_cast<CUITableView*>(&*chat->member("m_pLayerFriendTable").node()->getChildren().at(0));
        const auto& tables = chat->member("m_pLayerChatTable").node()->getChildren();
        return dynamic_cast<CUITableView*>(&*tables.at(tab == ChatUI::kGuildTab ? 2 : static_cast<size_t>(tab)));
    }

    Widget inRow(int tab, unsigned index, const std::string& name) const
    {
        // The cast gives null when there is no chat cell at that index, and the caller then gets
        // an empty Widget instead of a crash.
        const auto* cell = dynamic_cast<ChatCellUI*>(table(tab)->cellAtIndex(index));
        return cell ? cell->member(name) : Widget();
    }

    void type(const std::string& text)
    {
        // There are two input boxes, one for public lines and one for private ones. The tap on the
        // visible one gives it the focus that the typed text needs.
        tap(chat->member("m_pLayerInput").isVisible() ? chat->member("m_pLayerInput")
                                                      : chat->member("m_pLayerInputPrivate"));
        UITest::type(text);
    }

    std::string editorText(const char* name) const
    {
        const auto* editor = chat->members().find<CUITextEditor>(name);
        // A missing editor gives a text of its own, so that it cannot pass for an editor that was
        // cleared.
        return editor ? editor->getString() : "<none>";
    }

    // The chat lines sent, each as "channel target guild name: text".
    std::vector<std::string> sentLines()
    {
        std::vector<std::string> lines;
        // This takes every waiting frame, not only chat lines. Pulls and other requests sent
        // before the call can't be counted afterwards.
        for (const std::string& frame : server.takeFrames())
        {
            const MessageReader msg(frame);
            if (msg.u16(2) != 1012)
                continue;
            // A sent line has the same 136-byte layout as a received one, and its sender must be
            // the full 64-bit id. Both are checked here for every test that reads lines.
            EXPECT_EQ(msg.size(), 136u);
            EXPECT_EQ(msg.i64(8), kOwnId);
            lines.push_back(std::to_string(msg.i32(28)) + " " + std::to_string(msg.i64(16)) + " " +
                            std::to_string(msg.i32(24)) + " " + msg.text(36, 32) + ": " + msg.text(68, 64));
        }
        return lines;
    }

    // Counts the requests with this id since the last reading and drops all the others with them.
    // Asking for two ids in a row would always give 0 for the second.
    int requestsOf(uint16_t id)
    {
        return static_cast<int>(std::ranges::count_if(
            server.takeFrames(), [id](const std::string& frame) { return MessageReader(frame).u16(2) == id; }));
    }

    // The player menu, while it is open.
    CUISocialMenu* menu() const
    {
        // The menu is looked up anew on each call as a child of the chat's panel, so a closed menu
        // gives null rather than a stale pointer.
        const Widget panel = chat->member("m_pLayerChat");
        if (!panel)
            return nullptr;
        for (const auto& child : panel.node()->getChildren())
        {
            if (auto* found = dynamic_cast<CUISocialMenu*>(&*child))
                return found;
        }
        return nullptr;
    }
    bool menuShows() const { return menu() != nullptr; }
    Widget inMenu(const std::string& name) const { return menu() ? menu()->member(name) : Widget(); }

    // Members are initialised in this order, so the server is in place before the chat singleton
    // is fetched.
    FakeServer server;
    Player& player = *GetMainPlayer();
    ChatUI* chat = ChatUI::singleton();
};

TEST_F(ChatTest, LinesGoToTheirListsAndCountAsUnreadOnlyWhileClosed)
{
    struct Case
    {
        int channel;
        int worldLines, privateLines, guildLines, unread;
    };
    // The numbers are running totals, not what each line adds. The invitation raises the world
    // list to 2, the private line makes the first unread and the guild line the second. Channels
    // 4, -1 and 7 change nothing when they come from the server.
    const Case cases[] = {{kWorld, 1, 0, 0, 0}, {kInvitation, 2, 0, 0, 0}, {kPrivate, 2, 1, 0, 1},
                          {kGuild, 2, 1, 1, 2}, {/*hint*/ 4, 2, 1, 1, 2},  {/*own copy*/ -1, 2, 1, 1, 2},
                          {7, 2, 1, 1, 2}};
    for (const Case& each : cases)
    {
        server.deliver(chatLine(each.channel, kMaren, "Maren", "hi"));
        EXPECT_EQ(chat->lineCount(ChatUI::kWorldTab), static_cast<size_t>(each.worldLines)) << each.channel;
        EXPECT_EQ(chat->lineCount(ChatUI::kPrivateTab), static_cast<size_t>(each.privateLines)) << each.channel;
        EXPECT_EQ(chat->lineCount(ChatUI::kGuildTab), static_cast<size_t>(each.guildLines)) << each.channel;
        EXPECT_EQ(chat->unreadCount(), each.unread) << each.channel;
    }

    open();
    EXPECT_EQ(chat->unreadCount(), 0);
    server.deliver(chatLine(kPrivate, kMaren, "Maren", "while open"));
    EXPECT_EQ(chat->unreadCount(), 0);
    server.deliver(worldPull({{kTobias, "Tobias", "pulled"}}));
    server.deliver(broadcast(/*joined*/ 0, kTobias, "Tobias"));
    // The same pull and broadcast are delivered once with the chat open and once closed, since
    // only the closed state could count them as unread.
    chat->closeUI(true);
    server.deliver(worldPull({{kTobias, "Tobias", "pulled"}}));
    server.deliver(broadcast(/*joined*/ 0, kTobias, "Tobias"));
    EXPECT_EQ(chat->unreadCount(), 0) << "pulls and hints are never unread";
}

TEST_F(ChatTest, ACutChatFrameAddsNoLine)
{
    // Channel and sender lie within the 100 bytes, but the text field would run to byte 132. The
    // line must therefore be refused for its length and not for an unknown channel.
    server.deliver(serverFrame(1012, 100).i32(28, kPrivate).i64(8, kMaren));
    EXPECT_EQ(chat->lineCount(ChatUI::kPrivateTab), 0u);
    EXPECT_EQ(chat->unreadCount(), 0);
}

TEST_F(ChatTest, EachListKeepsItsNewestFiftyLines)
{
    for (int line = 1; line <= 51; ++line)
        server.deliver(chatLine(kWorld, kMaren, "Maren", std::to_string(line)));
    std::vector<std::string> texts = textsOf(&ChatUI::getWorldChatInfo);
    ASSERT_EQ(texts.size(), 50u);
    EXPECT_EQ(texts.front(), "2");

    std::vector<PullRecord> records;
    for (int record = 1; record <= 8; ++record)
        records.push_back({kTobias, "Tobias", "new " + std::to_string(record)});
    server.deliver(worldPull(records));
    texts = textsOf(&ChatUI::getWorldChatInfo);
    ASSERT_EQ(texts.size(), 50u);
    EXPECT_EQ(texts[41], "51");
    EXPECT_EQ(texts[42], "new 8");
    EXPECT_EQ(texts.back(), "new 1") << "the reply's first record is the newest line";
}

TEST_F(ChatTest, APullTakesOnlyTheAcceptableRecordsThatItHolds)
{
    chat->filterUser(kTobias);
    // These fill their fields of 32 and 64 bytes to the last byte and leave no room for the
    // closing zero, so their records are dropped. One byte less, 31 and 63, is the longest that a
    // pull accepts.
    const std::string fullName(32, 'n');
    const std::string fullText(64, 't');
    server.deliver(worldPull({{kMaren, "Maren", "kept"},
                              {kTobias, "Tobias", "blocked"},
                              {kMaren, fullName, "name without its zero"},
                              {kMaren, "Maren", fullText},
                              {kMaren, std::string(31, 'n'), std::string(63, 't')}},
                             /*count beyond the frame*/ 9));
    // The frame announces nine records but holds five, of which two survive. The last record comes
    // first in the list because a pull is stored oldest first.
    EXPECT_THAT(textsOf(&ChatUI::getWorldChatInfo), ElementsAre(std::string(63, 't'), "kept"));
    // Index 1 is the record with the text "kept". The pull frame built above sets neither a target
    // nor a guild, and the stored line has -1 for both.
    const ChatInfo& line = *chat->getWorldChatInfo(1);
    EXPECT_EQ(line.senderId, kMaren);
    EXPECT_EQ(line.power, 1500);
    EXPECT_EQ(line.channel, ChatChannel::World);
    EXPECT_EQ(line.targetId, -1);
    EXPECT_EQ(line.guildId, -1);
    EXPECT_THAT(line.timeText, MatchesRegex("[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));
}

TEST_F(ChatTest, BlockingHoldsBackOnlyLaterLines)
{
    server.deliver(chatLine(kWorld, kMaren, "Maren", "before"));
    // Each call switches the block over and returns the new state: true for now blocked, false for
    // free again.
    EXPECT_TRUE(chat->filterUser(kMaren));
    EXPECT_TRUE(chat->isFilterUser(kMaren));
    server.deliver(chatLine(kWorld, kMaren, "Maren", "while blocked"));
    server.deliver(chatLine(kPrivate, kMaren, "Maren", "while blocked"));
    server.deliver(worldPull({{kMaren, "Maren", "while blocked"}}));
    EXPECT_FALSE(chat->filterUser(kMaren));
    EXPECT_FALSE(chat->isFilterUser(kMaren));
    // Lines that came during the block are lost and not merely delayed: after it is lifted, only
    // "before" and this one are in the list.
    server.deliver(chatLine(kWorld, kMaren, "Maren", "after"));
    EXPECT_THAT(textsOf(&ChatUI::getWorldChatInfo), ElementsAre("before", "after"));
    EXPECT_EQ(chat->lineCount(ChatUI::kPrivateTab), 0u);
    EXPECT_EQ(chat->unreadCount(), 0);
}

TEST_F(ChatTest, GuildBroadcastsBecomeHints)
{
    struct Case
    {
        MessageWriter frame;
        const char* hint;
    };
    // A rank that is not known, here 99, leaves the pattern with its placeholders unfilled. Kind 5
    // has no text, yet it still adds a line, so the final count equals the number of cases.
    const Case cases[] = {
        {broadcast(0, kMaren, "Maren"), "Maren has joined the guild."},
        {broadcast(1, kMaren, "Maren"), "Maren has left the guild."},
        {broadcast(2, kMaren, "Maren").i32(344, 500), "Maren gave 500 to the guild's funds."},
        {broadcast(9, kMaren, "Maren").u8(362, 2), "Maren is now Assistant."},
        {broadcast(4, kMaren, "Maren").u8(362, 99), "{1} is now {2}."},
        {broadcast(7, kMaren, "Maren"), "The guild's boss fight has begun!"},
        {broadcast(8, kMaren, "Maren"), "The guild's boss fight is over."},
        {broadcast(5, kMaren, "Maren"), ""},
    };
    for (const Case& each : cases)
    {
        server.deliver(each.frame);
        // Each frame adds one line at the end, so the hint to check is always the last one.
        const ChatInfo* hint = chat->getGuildChatInfo(static_cast<int>(chat->lineCount(ChatUI::kGuildTab)) - 1);
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->text, each.hint);
        EXPECT_EQ(hint->channel, ChatChannel::GuildHint);
        EXPECT_EQ(hint->senderId, -1);
        EXPECT_EQ(hint->senderName, "Maren");
    }
    ASSERT_EQ(chat->lineCount(ChatUI::kGuildTab), std::size(cases));

    server.deliver(broadcast(0, kMaren, std::string(32, 'n')));
    server.deliver(serverFrame(2235, 300).i64(8, kMaren).u8(356, 0));
    EXPECT_EQ(chat->lineCount(ChatUI::kGuildTab), std::size(cases)) << "a cut name or frame adds nothing";

    // The same kind 1 that gave "Maren has left the guild." clears the whole list when the member
    // is the player.
    server.deliver(broadcast(1, kOwnId, "Rowan"));
    EXPECT_EQ(chat->lineCount(ChatUI::kGuildTab), 0u) << "the player's own leaving empties the list";
    EXPECT_EQ(chat->unreadCount(), 0);
}

TEST_F(ChatTest, OpensOnTheWorldTabAndPullsEverySecondOnlyThere)
{
    chat->showChat(true);
    run(0.5f);
    EXPECT_TRUE(member("guild_chat", "m_pImgTabHightLight_1").isVisible());
    EXPECT_GE(requestsOf(1013), 1) << "an empty world list is pulled at once";

    // The earlier count has emptied the record, so exactly three pulls belong to these three
    // seconds.
    run(3);
    EXPECT_EQ(requestsOf(1013), 3);

    // The button switches the world pull off and on again. While it is off the lock picture shows,
    // and no pull goes out even though the world tab is open.
    tap("guild_chat", "m_pBtnChatLog");
    EXPECT_TRUE(member("guild_chat", "m_pImgChatLogLock").isVisible());
    EXPECT_FALSE(member("guild_chat", "m_pImgChatLogPlay").isVisible());
    run(3);
    EXPECT_EQ(requestsOf(1013), 0);
    tap("guild_chat", "m_pBtnChatLog");

    tap("guild_chat", "m_pBtnTab_3");
    EXPECT_EQ(requestsOf(1208), 1);
    run(3);
    EXPECT_EQ(requestsOf(1013), 0);

    // Back to the world tab before closing: on the friend tab there are no pulls anyway, and the
    // test would not show that closing stops them.
    tap("guild_chat", "m_pBtnTab_1");
    tap("guild_chat", "m_pBtnClose");
    run(0.5f);
    EXPECT_FALSE(isOpen("guild_chat"));
    // Drops any pulls sent while the window was still closing, so that the three seconds below
    // start from nothing.
    server.takeFrames();
    run(3);
    EXPECT_EQ(requestsOf(1013), 0);

    chat->showChat(true);
    run(0.5f);
    EXPECT_FALSE(CUIDialogManager::closeTopLevelDialog()) << "the back key leaves the chat open";
    EXPECT_TRUE(isOpen("guild_chat"));
}

TEST_F(ChatTest, AWorldLineCoolsDownTheSendButton)
{
    joinGuild();
    open();
    type("Hello");
    tap("guild_chat", "m_pBtnSend");
    EXPECT_THAT(sentLines(), ElementsAre("0 -1 -1 Rowan: Hello"));
    EXPECT_EQ(editorText("m_pTextInput"), "");
    EXPECT_TRUE(member("guild_chat", "m_pTextCdTime").isVisible());

    // The count-down takes about ten seconds and the label drops the fraction: with some 9.9
    // seconds left it reads "9s", and "0s" stays visible during the last second.
    run(0.1f);
    EXPECT_EQ(member("guild_chat", "m_pTextCdTime").text(), "9s");
    type("Again");
    tap("guild_chat", "m_pBtnSend");
    // A send during the cool-down is refused and the text stays in the box, ready for another try.
    EXPECT_THAT(sentLines(), IsEmpty());
    EXPECT_EQ(editorText("m_pTextInput"), "Again");
    run(8.95f);
    EXPECT_EQ(member("guild_chat", "m_pTextCdTime").text(), "0s");

    // Guild lines have no cool-down.
    tap("guild_chat", "m_pBtnTab_4");
    EXPECT_FALSE(member("guild_chat", "m_pTextCdTime").isVisible());
    // The world and guild tabs share one input box, so the refused "Again" now goes out as a guild
    // line, with guild 77 in it.
    tap("guild_chat", "m_pBtnSend");
    EXPECT_THAT(sentLines(), ElementsAre("2 -1 77 Rowan: Again"));
    tap("guild_chat", "m_pBtnTab_1");
    // The count-down went on unseen while the guild tab was open, so it is still there on return
    // and ends within the next second.
    EXPECT_TRUE(member("guild_chat", "m_pTextCdTime").isVisible());

    run(1);
    EXPECT_FALSE(member("guild_chat", "m_pTextCdTime").isVisible());
    // 63 bytes and the closing zero exactly fill the 64-byte text field.
    type(std::string(63, 'x'));
    tap("guild_chat", "m_pBtnSend");
    EXPECT_THAT(sentLines(), ElementsAre("0 -1 -1 Rowan: " + std::string(63, 'x')));

    // The server sends the player's world lines back, and only then do they show.
    EXPECT_EQ(chat->lineCount(ChatUI::kWorldTab), 0u);
    server.deliver(chatLine(kWorld, kOwnId, "Rowan", "Hello"));
    EXPECT_TRUE(inRow(ChatUI::kWorldTab, 0, "m_pLayerMyChat").isVisible());
    EXPECT_FALSE(inRow(ChatUI::kWorldTab, 0, "m_pLayerWorldChat").isVisible());
    EXPECT_EQ(inRow(ChatUI::kWorldTab, 0, "m_pTextMyChat").text(), "Hello");
}

TEST_F(ChatTest, ALongPlayerNameStopsEverySend)
{
    // A name of 32 bytes leaves no room for its closing zero in the sent frame. Nothing goes out,
    // yet the input box is emptied, unlike with a partner's name that is too long.
    player.SetName(std::string(32, 'n').c_str());
    open();
    type("Hello");
    tap("guild_chat", "m_pBtnSend");
    EXPECT_THAT(sentLines(), IsEmpty());
    EXPECT_EQ(editorText("m_pTextInput"), "");
}

TEST_F(ChatTest, APrivateLineShowsItsOwnCopyAtOnce)
{
    open();
    tap("guild_chat", "m_pBtnTab_2");
    EXPECT_TRUE(member("guild_chat", "m_pLayerInput").isVisible()) << "without a partner the line goes to the world";
    type("To all");
    tap("guild_chat", "m_pBtnSend");
    EXPECT_THAT(sentLines(), ElementsAre("0 -1 -1 Rowan: To all"));
    EXPECT_TRUE(member("guild_chat", "m_pImgTabHightLight_1").isVisible());

    chat->chatToUser(kMaren, "Maren");
    EXPECT_TRUE(member("guild_chat", "m_pLayerInputPrivate").isVisible());
    EXPECT_EQ(member("guild_chat", "m_pTextInputPrivateName").text(), "@Maren:");
    type("Psst");
    tap("guild_chat", "m_pBtnSend");
    EXPECT_THAT(sentLines(), ElementsAre("1 200001 -1 Rowan: Psst"));
    // The chat makes this copy itself when sending. Its sender id is the player's, but its sender
    // name holds the partner's, from which the row builds "You to Maren".
    const ChatInfo* copy = chat->getPrivateChatInfo(0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->channel, ChatChannel::OwnPrivateCopy);
    EXPECT_EQ(copy->senderId, kOwnId);
    EXPECT_EQ(copy->targetId, kMaren);
    EXPECT_EQ(copy->senderName, "Maren");
    EXPECT_EQ(inRow(ChatUI::kPrivateTab, 0, "m_pTextMy").text(), "You to Maren");
    EXPECT_EQ(inRow(ChatUI::kPrivateTab, 0, "m_pTextChatContent").text(), "Psst");
    EXPECT_FALSE(inRow(ChatUI::kPrivateTab, 0, "m_pLayerOtherChat").isVisible());

    // The partner's name must fit into 31 bytes as well. Otherwise nothing is sent, no copy is
    // added and the typed text is kept.
    chat->chatToUser(kTobias, std::string(32, 'n'));
    type("Lost");
    tap("guild_chat", "m_pBtnSend");
    EXPECT_THAT(sentLines(), IsEmpty());
    EXPECT_EQ(editorText("m_pTextInputPrivate"), "Lost");
    EXPECT_EQ(chat->lineCount(ChatUI::kPrivateTab), 1u);
}

TEST_F(ChatTest, WithoutAGuildTheGuildTabStaysShut)
{
    open();
    tap("guild_chat", "m_pBtnTab_4");
    settle();
    EXPECT_TRUE(isOpen("message_box_1"));
    EXPECT_TRUE(member("guild_chat", "m_pImgTabHightLight_1").isVisible());
    EXPECT_FALSE(member("guild_chat", "m_pImgTabHightLight_4").isVisible());
}

TEST_F(ChatTest, ATapOnAnotherPlayersLineOpensThePlayerMenu)
{
    server.deliver(chatLine(kWorld, kOwnId, "Rowan", "mine"));
    // An invitation carries a flag number in the sender field. It names no player, so a tap on
    // such a row must not open the menu.
    server.deliver(chatLine(kInvitation, /*flag*/ 1, "Ironwood", "Join us"));
    server.deliver(chatLine(kWorld, kMaren, "Maren", "hers"));
    open();
    tap(inRow(ChatUI::kWorldTab, 0, "m_pTextMyChat"));
    tap(inRow(ChatUI::kWorldTab, 1, "m_pTextGuildInvite"));
    EXPECT_FALSE(menuShows());

    tap(inRow(ChatUI::kWorldTab, 2, "m_pBtnFilter"));
    EXPECT_FALSE(menuShows()) << "a row's button is its own";
    EXPECT_TRUE(chat->isFilterUser(kMaren));
    EXPECT_TRUE(inRow(ChatUI::kWorldTab, 2, "m_pImgFilter").isVisible());
    tap(inRow(ChatUI::kWorldTab, 2, "m_pBtnFilter"));
    EXPECT_FALSE(chat->isFilterUser(kMaren));
    EXPECT_FALSE(inRow(ChatUI::kWorldTab, 2, "m_pImgFilter").isVisible());

    const Widget line = inRow(ChatUI::kWorldTab, 2, "m_pTextChatInfo");
    tap(line);
    ASSERT_TRUE(menuShows());
    EXPECT_EQ(inMenu("m_pTextTitle").text(), "Maren");
    EXPECT_EQ(inMenu("m_pTextBtn_2").text(), "Chat");
    // For a player who is not a friend the menu reached from a world line has no fourth button.
    EXPECT_FALSE(menu()->members().probe("m_pBtn_4"));
    const engine::Point rowCentre = inRow(ChatUI::kWorldTab, 2, "m_pImgBg_02").node()->worldBoundingBox().centre();
    const engine::Point menuCentre = menu()->worldBoundingBox().centre();
    EXPECT_NEAR(menuCentre.x, rowCentre.x, 1);
    EXPECT_NEAR(menuCentre.y, rowCentre.y, 4);

    // A block closes the menu.
    chat->filterUser(kTobias);
    EXPECT_FALSE(menuShows());

    tap(line);
    tap(inMenu("m_pBtn_3"));
    EXPECT_FALSE(menuShows());
    // The ids appear as little-endian bytes: 200001 is 0x30d41 and so reads 41 0d 03 00.
    EXPECT_THAT(server.takeRequests(), Contains("1200: 00000000 00000000 410d0300 00000000"));

    tap(line);
    tap(inMenu("m_pBtn_2"));
    EXPECT_FALSE(menuShows());
    EXPECT_TRUE(member("guild_chat", "m_pImgTabHightLight_2").isVisible());
    EXPECT_EQ(member("guild_chat", "m_pTextInputPrivateName").text(), "@Maren:");
}

TEST_F(ChatTest, AVisitClosesTheChatAndGivesTheHudItsButton)
{
    MainUI* hud = MainUI::singleton();
    hud->showUI(true);
    server.deliver(chatLine(kPrivate, kMaren, "Maren", "come see"));
    EXPECT_TRUE(hud->member("m_pImgChatBubble").isVisible());
    EXPECT_EQ(hud->member("m_pTextChatTipNum").text(), "1");

    tap(hud->member("m_pBtnChat"));
    run(0.5f);
    EXPECT_FALSE(hud->member("m_pBtnChat").isVisible());
    EXPECT_FALSE(hud->member("m_pImgChatBubble").isVisible());
    tap("guild_chat", "m_pBtnTab_2");
    tap(inRow(ChatUI::kPrivateTab, 0, "m_pTextOtherContent"));
    // Clears the requests sent so far, since the next check allows exactly one.
    server.takeRequests();
    tap(inMenu("m_pBtn_1"));
    EXPECT_THAT(server.takeRequests(), ElementsAre(StartsWith("2650: 01000000 00000000 410d0300")));
    settle();
    // No answer to the visit was delivered. The chat closes and the HUD gets its button back on
    // the request alone.
    EXPECT_FALSE(isOpen("guild_chat"));
    EXPECT_TRUE(hud->member("m_pBtnChat").isVisible()) << "the server may refuse the visit";
}

TEST_F(ChatTest, FriendRowsVisitAndTalkOnlyToFriendsOnline)
{
    // Friend records are 80 bytes long and start at 16: name first, id at +64, power at +72. Byte
    // 4 is the number of friends and byte 5 starts the list over. Tobias gets no power, so his row
    // shows 0.
    MessageWriter list = serverFrame(1205, 16 + 2 * 80).u8(4, 2).u8(5, 1);
    list.text(16, 32, "Maren").i64(16 + 64, kMaren).i32(16 + 72, 5200);
    list.text(96, 32, "Tobias").i64(96 + 64, kTobias);
    server.deliver(list);
    // Status records are 16 bytes long, with the id first and the state at +8. Here 1 makes Maren
    // online and 255 makes Tobias offline.
    server.deliver(serverFrame(1209, 48).i16(6, 2).i64(16, kMaren).u8(24, 1).i64(32, kTobias).u8(40, 255));
    open();
    tap("guild_chat", "m_pBtnTab_3");
    server.deliver(serverFrame(1209, 48).i16(6, 2).i64(16, kMaren).u8(24, 1).i64(32, kTobias).u8(40, 255));
    EXPECT_EQ(inRow(ChatUI::kFriendTab, 1, "m_pTextFriendName").text(), "Tobias");
    EXPECT_EQ(inRow(ChatUI::kFriendTab, 1, "m_pTextFriendBattlePower").text(), "0");
    EXPECT_EQ(inRow(ChatUI::kFriendTab, 0, "m_pTextFriendBattlePower").text(), "5200");
    EXPECT_TRUE(inRow(ChatUI::kFriendTab, 0, "m_pImgBg_02").isVisible());
    EXPECT_FALSE(inRow(ChatUI::kFriendTab, 0, "m_pImgBg_01").isVisible());
    EXPECT_TRUE(inRow(ChatUI::kFriendTab, 1, "m_pImgBg_01").isVisible());
    EXPECT_FALSE(inRow(ChatUI::kFriendTab, 1, "m_pImgBg_02").isVisible());

    tap(inRow(ChatUI::kFriendTab, 1, "m_pBtnChat"));
    EXPECT_TRUE(member("guild_chat", "m_pImgTabHightLight_3").isVisible()) << "Tobias is offline";
    EXPECT_FALSE(menuShows());

    // An offline friend's row still opens the menu. Button 1 removes the friend here, while from a
    // private line it sent a visit, so a button's number alone does not tell its action.
    tap(inRow(ChatUI::kFriendTab, 1, "m_pTextFriendName"));
    ASSERT_TRUE(menuShows());
    EXPECT_EQ(inMenu("m_pTextBtn_1").text(), "Remove friend");
    server.takeRequests();
    tap(inMenu("m_pBtn_1"));
    EXPECT_THAT(server.takeRequests(), ElementsAre("1200: 01000000 00000000 420d0300 00000000"));
    // The row goes at once, without waiting for the server to confirm.
    EXPECT_EQ(table(ChatUI::kFriendTab)->visibleCells().size(), 1u);

    tap(inRow(ChatUI::kFriendTab, 0, "m_pBtnChat"));
    EXPECT_TRUE(member("guild_chat", "m_pImgTabHightLight_2").isVisible());
    EXPECT_EQ(member("guild_chat", "m_pTextInputPrivateName").text(), "@Maren:");

    tap("guild_chat", "m_pBtnTab_3");
    server.deliver(serverFrame(1209, 32).i16(6, 1).i64(16, kMaren).u8(24, 1));
    tap(inRow(ChatUI::kFriendTab, 0, "m_pBtnCheck"));
    EXPECT_THAT(server.takeRequests(), Contains(StartsWith("2650: 01000000 00000000 410d0300")));
    settle();
    EXPECT_FALSE(isOpen("guild_chat"));
}

TEST_F(ChatTest, AReusedRowShowsNothingOfItsLastLine)
{
    // For an invitation the field at 16, elsewhere the target id, holds the guild's power, and the
    // one at 24 the guild's id.
    server.deliver(chatLine(kInvitation, /*flag*/ 3, "Ironwood", "Join us").i64(16, 23000).i32(24, 88));
    server.deliver(chatLine(kInvitation, /*flag*/ 999, "Nowhere", "Join us"));
    server.deliver(chatLine(kWorld, kMaren, "Maren", "hers", /*power*/ 16000));
    open();
    EXPECT_EQ(inRow(ChatUI::kWorldTab, 0, "m_pTextGuildBattlePower").text(), "Power 23000");
    EXPECT_EQ(inRow(ChatUI::kWorldTab, 0, "m_pTextGuildName").text(), "Ironwood");
    for (unsigned row = 0; row < 3; ++row)
    {
        EXPECT_EQ(inRow(ChatUI::kWorldTab, row, "m_pImgBg_02").isVisible(), row % 2 == 0) << row;
        EXPECT_EQ(inRow(ChatUI::kWorldTab, row, "m_pImgBg_01").isVisible(), row % 2 != 0) << row;
    }

    // One cell is led through all three rows, as happens when a table reuses it. Each call must
    // hide what the row before had shown, otherwise the flag or the invitation would remain.
    ChatWorldCellUI* cell = ChatCellUI::createCell<ChatWorldCellUI>();
    ASSERT_TRUE(cell);
    cell->showCell(0);
    EXPECT_TRUE(cell->member("m_pImgGuildFlag").isVisible());
    EXPECT_TRUE(cell->member("m_pLayerGuildInvite").isVisible());
    cell->showCell(1);
    EXPECT_FALSE(cell->member("m_pImgGuildFlag").isVisible()) << "the table has no such flag";
    cell->showCell(2);
    EXPECT_TRUE(cell->member("m_pLayerWorldChat").isVisible());
    EXPECT_FALSE(cell->member("m_pLayerGuildInvite").isVisible());
    EXPECT_FALSE(cell->member("m_pLayerMyChat").isVisible());
    EXPECT_EQ(cell->rowIndex(), 2);
}

TEST_F(ChatTest, TextOfAnyBytesDrawsSafely)
{
    // Exactly 31 bytes, the last being 0xc3, the first half of a two-byte UTF-8 character. The
    // other text mixes bytes that never occur in UTF-8 with sequences that break off early.
    const std::string cutName = std::string("\xc3\x81sger\xc3\xb0ur \xc3\x9eorvaldsd\xc3\xb3ttir fr\xc3", 31);
    const std::string invalid = "\xff\xfe broken \xe2\x82 \xc0\x80 tail \xf0\x9f\x90";
    const std::string fullName(32, '\xe2');
    server.deliver(chatLine(kWorld, kMaren, cutName, invalid));
    // Both fields are full and have no closing zero. A live line is still taken then, whereas a
    // pull drops such a record, and reading must stop at the field's end.
    server.deliver(chatLine(kWorld, kTobias, fullName, std::string(64, '\x80')));
    server.deliver(chatLine(kGuild, kMaren, cutName, invalid));
    server.deliver(broadcast(0, kMaren, cutName));
    open();
    // Every byte up to the field's end or its zero, a character cut at the end of a full field or of a short text too.
    EXPECT_EQ(inRow(ChatUI::kWorldTab, 0, "m_pTextPlayerName").text(), cutName);
    EXPECT_EQ(inRow(ChatUI::kWorldTab, 0, "m_pTextChatInfo").text(), invalid);
    EXPECT_EQ(inRow(ChatUI::kWorldTab, 1, "m_pTextPlayerName").text(), fullName);
    EXPECT_EQ(inRow(ChatUI::kWorldTab, 1, "m_pTextChatInfo").text(), std::string(64, '\x80'));
    screenshot("chat_bytes");

    // The guild line and the hint arrived before the player had a guild. They were kept, and
    // joining only makes their tab reachable.
    joinGuild();
    tap("guild_chat", "m_pBtnTab_4");
    EXPECT_EQ(inRow(ChatUI::kGuildTab, 0, "m_pTextMemberChat").text(), invalid);
    EXPECT_TRUE(inRow(ChatUI::kGuildTab, 1, "m_pLayerGuildMessage").isVisible());
    screenshot("chat_bytes_guild");
}
} // namespace

TEST_F(ChatTest, AFriendListThatStartsOverRedrawsTheTabEvenWhenItsRowsAreCutOff)
{
    MessageWriter list = serverFrame(1205, 16 + 2 * 80).u8(4, 2).u8(5, 1);
    list.i64(16 + 64, kMaren).i64(96 + 64, kTobias);
    server.deliver(list);
    open();
    tap("guild_chat", "m_pBtnTab_3");
    server.deliver(serverFrame(1209, 32).i16(6, 1).i64(16, kMaren).u8(24, 1));
    // Two rows must be there first, otherwise an empty table at the end would not prove a redraw.
    // Tobias has a row although no status came for him.
    ASSERT_EQ(table(ChatUI::kFriendTab)->visibleCells().size(), 2u);

    // It announces two friends and starts the list over, but carries none of them.
    server.deliver(serverFrame(1205, 16).u8(4, 2).u8(5, 1));
    EXPECT_EQ(FriendManager::singleton()->getFriendCount(), 0);
    EXPECT_TRUE(table(ChatUI::kFriendTab)->visibleCells().empty());
}
