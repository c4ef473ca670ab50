/*
 * Covers the activity sign: the acknowledged number it reads from its XML file, when a tap
 * rewrites that file, and how its menu stands on the map. The file tests use the global event tip
 * flag as the newest number and build a fresh SceneActivityUI to see what a later reader gets. The
 * other two fixtures run on a map, one for the menu's scale and one for the camera.
 */
#include "Engine/io/Files.h"
#include "core/app/CGlobalControl.h"
#include "scene/SceneManager.h"
#include "scene/models/CBuildMenuBar.h"
#include "screens/activity/SceneActivityUI.h"
#include "support/CityTest.h"
#include "support/MapTest.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace
{
// The writable path points at a scratch folder, so the sign's file is missing until a test writes
// it.
class SceneActivityTest : public testing::Test
{
protected:
    SceneActivityTest() { engine::Files::setWritablePath(m_folder.path()); }
    // The tip flag lives in a singleton that outlives the fixture, so it goes back to 0 lest a
    // later test find a new number.
    ~SceneActivityTest() override { CGlobalControl::singleton()->setEventTipFlag(0); }

    void writeFile(const std::string& text) const { m_folder.write(SceneActivityUI::SC_FILE_NAME, text); }
    // A missing file reads as empty text, so an absent write shows up as a failed match.
    std::string readFile() const
    {
        return engine::Files::read(m_folder.path() + SceneActivityUI::SC_FILE_NAME).value_or("");
    }

    ScratchFolder m_folder;
};

TEST_F(SceneActivityTest, TheAcknowledgedNumberIsReadLikeAnInteger)
{
    // Leading blanks and a sign are accepted, reading stops at the first character that is no
    // digit, and text without a leading number gives 0.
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
    // 9 differs from the stored 2, which is what makes the tap write.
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
    // No number can be read from this text, so the sign stands at 0, equal to the flag, and the
    // tap has nothing to store.
    SceneActivityUI sign;
    CGlobalControl::singleton()->setEventTipFlag(0);
    sign.onActivityButtonClicked();
    EXPECT_EQ(readFile(), "untouched");
}

class SceneActivityMenuTest : public MapTest
{
};

TEST_F(SceneActivityMenuTest, TheMenuKeepsItsDesignedSizeWhateverTheScaleOfItsContainer)
{
    engine::Files::setWritablePath(m_content.path());
    NormalMap* map = showMap(kHomeMap);
    engine::Node* container = map->GetContainer(eMapContentLevel::Overlay);
    ASSERT_NE(container, nullptr);
    SceneActivityUI sign;
    sign.showUI(map);
    for (const float scale : {1.0f, 2.5f, 0.5f})
    {
        // The bar has to carry the inverse of this scale: 0.4 in a container at 2.5, 2 in one at
        // 0.5.
        container->setScale(scale);
        sign.showMenuBar();
        const CBuildMenuBar* bar = nullptr;
        for (const engine::Node* child : container->getChildren())
        {
            if (const auto* menu = dynamic_cast<const CBuildMenuBar*>(child))
                bar = menu;
        }
        ASSERT_NE(bar, nullptr) << scale;
        EXPECT_FLOAT_EQ(bar->getScale() * scale, 1.0f) << scale;
        // Closed, the bar plays its closing timeline and takes itself away.
        sign.hideMenuBar();
        // Time must pass so that the closed bar is gone before the next round searches the
        // children for one.
        advance(1);
    }
}
class SceneActivityInCity : public CityTest
{
};

TEST_F(SceneActivityInCity, OpeningTheMenuLeavesTheCameraWhereItIs)
{
    NormalMap* map = SceneManager::GetInstance()->GetSpecifyMap(eSceneType::Home);
    ASSERT_NE(map, nullptr);
    // The sign near the window's lower left corner, where its menu opens under the HUD.
    map->CameraMoveTo(2085 + 420, 770 + 300, 0);
    // The move gets time to finish before the view is noted, or its remainder would count as a
    // shift caused by the menu.
    run(std::chrono::seconds(1));
    const engine::Rect before = map->GetVisibleRect();
    SceneActivityUI::singleton()->showMenuBar();
    run(std::chrono::seconds(2));
    EXPECT_EQ(map->GetVisibleRect(), before);
}
} // namespace
