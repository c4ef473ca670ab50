/*
 * Checks that three screens write a value only into a bitmap-font label and leave a CCLabelTTF
 * under the same member name as the layout has it. Each test registers its own layout before it
 * creates the cell, dialog or effect, because the members come from that layout. Then it feeds in
 * data that would change a bitmap-font label and reads the text back.
 */
#include "Engine/base/MissingContent.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/hero/SkillUpgradeCell.h"
#include "screens/recruit/GetHeroUI.h"
#include "screens/recruit/RecruitDrop.h"
#include "screens/recruit/RouletteEffect.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

namespace
{
constexpr int kBadge = 201;

class LabelKindsTest : public UITest
{
protected:
    // The layouts below lack members of the sample's on purpose.
    ~LabelKindsTest() override { engine::MissingContent::take(); }

    FakeServer server;
};

TEST_F(LabelKindsTest, ACountCellWithATtfCountLabelLeavesTheCountAndItsMinusAlone)
{
    BagManager::singleton();
    // The bag manager is fetched first, so that it exists when this frame arrives.
    server.deliver(serverFrame(2402, 12).i32(4, 5).i32(8, kBadge));
    addLayout("hero_auto_skill_upgrade_cell", R"(<CUILayer size="120,150">
        <symbolButton name="m_pBtnCutDown" _look="red" _symbol="minus" size="36,36" pos="20,64"/>
        <symbolButton name="m_pBtnAddItem" _look="green" _symbol="plus" size="40,40" pos="50%,64"/>
        <CCLabelTTF name="m_pTextItemValue" fontSize="20" text="as laid out" pos="50%,18"/></CUILayer>)");
    SkillUpgradeCell* cell = SkillUpgradeCell::createCell(kBadge, 0, nullptr);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getSelectedCount(), 0);
    // Nothing is selected at this point, so a minus that still shows is one the cell did not
    // touch.
    EXPECT_TRUE(cell->member("m_pBtnCutDown").isVisible()) << "only a bitmap-font count label drives the minus";
    EXPECT_EQ(cell->member("m_pTextItemValue").text(), "as laid out");
}

TEST_F(LabelKindsTest, TheShowOfAHeroFillsOnlyABitmapFontInfoLine)
{
    HeroDataManager::singleton();
    addLayout("effect/e_u_hero_recruit_show", R"(<CUILayer size="100%,100%">
        <CCSprite name="m_pImgIcon" frame="ui/icon/hero_brannoc.png" pos="50%,50%"/>
        <CCLabelTTF name="m_pTextItemInfo" fontSize="20" text="as laid out" pos="50%,20%"/>
        <group name="m_pLayerShow"/></CUILayer>
        <timeline name="Untitled Timeline" duration="0.1"/>)");
    GetHeroUI* show = GetHeroUI::singleton();
    show->showUI(true);
    const MSG_GEMTEN_DROP_DATA drop{.dropType = 2, .itemNum = 1, .heroID = 8};
    show->onSetRecruiteInfo(&drop, [] {});
    EXPECT_EQ(member("e_u_hero_recruit_show", "m_pTextItemInfo").text(), "as laid out");
}

TEST_F(LabelKindsTest, TheWheelFillsOnlyBitmapFontDialLabels)
{
    addLayout("effect/e_u_lottery", R"(<CCNode size="100,100">
        <CCLabelTTF name="m_pEffectTxt1" fontSize="20" text="o_fate_draw_dial_txt" pos="50%,50%"/>
        <label name="m_pEffectTxt3" text="o_fate_draw_dial_txt" pos="50%,20%"/></CCNode>)");
    engine::Ref<RouletteEffect> effect = RouletteEffect::createEffect();
    ASSERT_TRUE(effect);
    // Both labels start from the same key. The TTF one still reads as that raw key, while the
    // bitmap-font one next to it has become "x2".
    EXPECT_EQ(effect->member("m_pEffectTxt1").text(), "o_fate_draw_dial_txt");
    EXPECT_EQ(effect->member("m_pEffectTxt3").text(), "x2");
}
} // namespace
