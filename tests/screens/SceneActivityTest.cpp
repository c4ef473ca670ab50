#include "Engine/io/Files.h"
#include "core/app/CGlobalControl.h"
#include "screens/activity/SceneActivityUI.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace
{
class SceneActivityTest : public testing::Test
{
protected:
    SceneActivityTest() { engine::Files::setWritablePath(m_folder.path()); }
    ~SceneActivityTest() override { CGlobalControl::singleton()->setEventTipFlag(0); }

    void writeFile(const std::string& text) const { m_folder.write(SceneActivityUI::SC_FILE_NAME, text); }
    std::string readFile() const
    {
        return engine::Files::read(m_folder.path() + SceneActivityUI::SC_FILE_NAME).value_or("");
    }

    ScratchFolder m_folder;
};

TEST_F(SceneActivityTest, TheAcknowledgedNumberIsReadLikeAnInteger)
{
    const std::vector<std::pair<std::string, int>> cases = {{"12", 12}, {" 7", 7}, {"-3", -3}, {"5abc", 5}, {"abc", 0}};
    for (const auto& [text, number] : cases)
    {
        writeFile("<List ActivityID=\"" + text + "\"/>");
        EXPECT_EQ(SceneActivityUI().getActivityID(), number) << text;
    }
    writeFile("<List/>");
    EXPECT_EQ(SceneActivityUI().getActivityID(), 0);
    writeFile("not xml <");
    EXPECT_EQ(SceneActivityUI().getActivityID(), 0);
}

TEST_F(SceneActivityTest, ATapWritesANewNumberAndKeepsTheRestOfTheFile)
{
    writeFile("<Signs ActivityID=\"2\" Other=\"kept\"><Child/></Signs>");
    SceneActivityUI sign;
    CGlobalControl::singleton()->setEventTipFlag(9);
    sign.onActivityButtonClicked();
    EXPECT_EQ(sign.getActivityID(), 9);
    EXPECT_THAT(readFile(), testing::AllOf(testing::HasSubstr("<Signs ActivityID=\"9\" Other=\"kept\">"),
                                           testing::HasSubstr("<Child />")));
    EXPECT_EQ(SceneActivityUI().getActivityID(), 9);
}

TEST_F(SceneActivityTest, WithoutAFileATapMakesOne)
{
    CGlobalControl::singleton()->setEventTipFlag(4);
    SceneActivityUI().onActivityButtonClicked();
    EXPECT_THAT(readFile(),
                testing::AllOf(testing::HasSubstr("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>"),
                               testing::HasSubstr("<List ActivityID=\"4\" />")));

    // An unchanged number writes nothing.
    writeFile("untouched");
    SceneActivityUI sign;
    CGlobalControl::singleton()->setEventTipFlag(0);
    sign.onActivityButtonClicked();
    EXPECT_EQ(readFile(), "untouched");
}
} // namespace
