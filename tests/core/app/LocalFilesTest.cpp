/*
 * Checks what the game keeps in its data folder between runs: the account in user.tmp, the
 * promotion's counters in data.tmp and plain appended lines. The account tests write a file first
 * and then launch, because the launch reads it; the results are seen in the player and the
 * AuthManager, or in the file after a save. An id of -1 or 0 stands for no account and must not
 * reach the disk.
 */
#include "core/app/LocalFiles.h"
#include "core/app/GameLogic.h"
#include "core/app/Language.h"
#include "platform/account/AuthManager.h"
#include "player/Player.h"
#include "screens/activity/LinkExtensionUI.h"
#include "support/DeepXml.h"
#include "support/LaunchedGame.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace
{
using LocalFiles = LaunchedGame;

// This is the writer's exact output, down to the attribute order and the last line break, since a
// test compares it byte for byte. The id does not fit in 32 bits, and the name holds an ampersand
// that must be escaped again.
constexpr const char* kAccount = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>
<List Version="1.2.3" GameCenterID="G:1" UserType="2" UserName="a&amp;b" UserID="9000000001" Access="key" Bind="1" />
)";

TEST_F(LocalFiles, TheAccountIsWrittenAsItWasReadAndForItsOwnerOnly)
{
    m_data.write("user.tmp", kAccount);
    launch();
    const std::string path = m_data.path() + "user.tmp";
    struct stat before = {};
    // The inode is taken before the save, as there is nothing to compare with once the file is
    // replaced.
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    SaveLocalFile();

    EXPECT_EQ(dataFile("user.tmp"), kAccount);
    // A new file takes the old one's name, so that a kill while writing cannot leave half an account.
    struct stat after = {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(m_data.path() + "user.tmp").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(LocalFiles, HalfAnAccountIsNoneAndNoneIsNotSaved)
{
    // The text breaks off after a complete key and id. Both must still be ignored, so values read
    // before the error may not be kept.
    m_data.write("user.tmp", R"(<List Access="key" UserID="9000000001" Bi)");
    launch();
    EXPECT_EQ(GetMainPlayer()->GetUserId(), -1);
    EXPECT_STREQ(AuthManager::singleton()->GetAccessKey(), "");

    // As a first start leaves the player, and as a refused account does.
    for (const int64_t none : {int64_t{-1}, int64_t{0}})
    {
        SCOPED_TRACE(none);
        // Removed first, so that an empty result means Exit wrote nothing, not even over an older
        // file.
        deleteLocalFile("user.tmp");
        GetMainPlayer()->SetUserId(none);
        GameLogic::singleton()->Exit();
        EXPECT_EQ(dataFile("user.tmp"), "");
    }
}

// Only the values that stand for no account go unsaved: any other id is the player's, whatever its sign.
TEST_F(LocalFiles, ExitSavesAnyIdThatIsAnAccount)
{
    launch();
    // The two ends of the 64-bit range show that the id is neither narrowed nor loses its sign on
    // the way to the file.
    const std::pair<int64_t, const char*> accounts[] = {{1, "1"},
                                                        {9000000001, "9000000001"},
                                                        {-7, "-7"},
                                                        {INT64_MAX, "9223372036854775807"},
                                                        {INT64_MIN, "-9223372036854775808"}};
    for (const auto& [id, written] : accounts)
    {
        SCOPED_TRACE(written);
        deleteLocalFile("user.tmp");
        GetMainPlayer()->SetUserId(id);
        GameLogic::singleton()->Exit();
        // The leading space and the closing quote pin the whole attribute, so that 1 cannot match
        // the start of a longer number.
        EXPECT_THAT(dataFile("user.tmp"), testing::HasSubstr(std::string(" UserID=\"") + written + "\" "));
    }
}

TEST_F(LocalFiles, AnAccountNestedFarTooDeepIsNone)
{
    expectReadingInAChild([this] {
        // The outer tag carries a complete key and id, so -1 and an empty key show that nothing is
        // taken from a document nested this deep.
        m_data.write("user.tmp", farTooDeepXml(R"(<List Access="key" UserID="9000000001">)"));
        launch();
        EXPECT_EQ(GetMainPlayer()->GetUserId(), -1);
        EXPECT_STREQ(AuthManager::singleton()->GetAccessKey(), "");
    });
}

TEST_F(LocalFiles, AnEditionWithOutsideAccountsIgnoresTheStoredCredentials)
{
    // Set before the launch, which reads the account under the rules of this edition. The name is
    // still taken over, but not the id and the key.
    g_Lang = kLangThirdPartyAccounts;
    m_data.write("user.tmp", kAccount);
    launch();

    EXPECT_STREQ(GetMainPlayer()->GetUserName(), "a&b");
    EXPECT_EQ(GetMainPlayer()->GetUserId(), -1);
    EXPECT_STREQ(AuthManager::singleton()->GetAccessKey(), "");
}

TEST_F(LocalFiles, ThePromotionsShowCountComesBack)
{
    LinkExtensionUI* promotion = LinkExtensionUI::singleton();
    promotion->setShowTimes("2024-01-01");
    promotion->setTodayShowTimes(2);
    GameLogic::singleton()->saveDataLocalFile();
    // The attribute names are matched as spelled here; a new spelling would no longer find the
    // values in files already saved.
    EXPECT_THAT(dataFile("data.tmp"),
                testing::HasSubstr(R"(<List SoftwearExtensionDate="2024-01-01" SoftwearExtensionWasShowed="2" />)"));

    // Both values are cleared so that the ones checked below can only come from the file.
    promotion->setShowTimes("");
    promotion->setTodayShowTimes(0);
    GameLogic::singleton()->openDataLocalFile();
    EXPECT_EQ(promotion->getShowTimes(), "2024-01-01");
    EXPECT_EQ(promotion->getTodayShowTimes(), 2);
}

TEST_F(LocalFiles, LinesOfAnyLengthAreAppended)
{
    const std::string longText(5000, 'x');
    saveLocalFile("lines.txt", "%d,%s", 1, "a");
    // The text is far longer than a usual fixed format buffer and must arrive uncut. Each call
    // adds its own CR LF behind what the file already holds.
    saveLocalFile("lines.txt", "%s", longText.c_str());

    EXPECT_EQ(dataFile("lines.txt"), "1,a\r\n" + longText + "\r\n");
}
} // namespace
