/*
 * Checks the UI widgets against layouts written inline: a test puts markup on screen, plays
 * touches or time, then reads back recorded calls, label texts, pixels or node state. The fixture
 * builds one dialog from the markup, and its handlers append names to a shared list, so that list
 * also shows the order of the calls. A layout has to be shown before its widgets are looked up or
 * bound. Some tests go without the dialog and drive the layout readers, the batch node, image
 * greying or touch geometry directly.
 */
#include "Engine/actions/Actions.h"
#include "Engine/base/MissingContent.h"
#include "Engine/base/NotificationCenter.h"
#include "Engine/input/TouchDispatcher.h"
#include "data/settings/ClientGlobalManager.h"
#include "support/LoggedLines.h"
#include "support/UITest.h"
#include "ui/CUIShaderManager.h"
#include "ui/D_UI.h"
#include "ui/actions/C9ScaleSpritePorgress.h"
#include "ui/actions/CTimeCounterAction.h"
#include "ui/actions/UIChangeValueTo.h"
#include "ui/layout/CBaseUIManager.h"
#include "ui/layout/SimpleCCBReader.h"
#include "ui/widgets/CUIBatchNode.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUILayer.h"
#include "ui/widgets/CUINode.h"
#include "ui/widgets/CUISprite.h"
#include "ui/widgets/TouchRoute.h"

using testing::ElementsAre;

namespace
{

// The dialog is empty until show() has run, and node() and noteTaps() dereference it without a
// check, so they have to come later. Handlers from note() capture the fixture and write into
// calls.
class WidgetTest : public UITest
{
protected:
    // Wraps the nodes in one root group and puts the timelines beside it. A second call in a test
    // replaces the dialog, since emplace destroys the old one first.
    void show(const std::string& nodes, const std::string& timelines = {})
    {
        dialog.emplace(addLayout("widgets", "<group name='root'>" + nodes + "</group>" + timelines));
        // Lets a touch that no widget takes go on to the map, where touchesOnMap() counts it.
        dialog->setTouchTransparent(true);
        dialog->showUI(true);
    }
    Widget node(const char* name) const { return dialog->member(name); }
    // Captures the pointer and not a copy of the text, so the text must outlive the handler;
    // string literals do.
    std::function<void()> note(const char* text)
    {
        return [this, text] { calls.push_back(text); };
    }
    void noteTaps(std::initializer_list<const char*> buttons)
    {
        for (const char* name : buttons)
            dialog->members().onTap(name, note(name));
    }

    std::optional<PlainDialog> dialog;
    std::vector<std::string> calls;
};

// A button is reached through another button, but not through a plain CCNode, even one that fills
// the screen, nor through a layer without a size; those two taps are the ones counted on the map.
// Of two buttons at one place the later in the markup wins, until it is disabled and the lower one
// gets the touch.
TEST_F(WidgetTest, ATouchGoesToTheTopmostButtonThatLayersLeadTo)
{
    show(R"(<button name="under" pos="200,200"/> <button name="over" pos="200,200"/>
            <CCNode size="100%,100%"><button name="inNode" pos="400,200"/></CCNode>
            <CUILayer><button name="inEmptyLayer" pos="600,200"/></CUILayer>
            <button name="outer" pos="200,500" size="300,200"><button name="inner" pos="50%,50%"/></button>)");
    noteTaps({"under", "over", "inNode", "inEmptyLayer", "outer", "inner"});
    // The first binding stays in force: "second binding" does not turn up among the calls.
    dialog->members().onTap("over", note("second binding"));
    for (const char* name : {"over", "inNode", "inEmptyLayer", "inner"})
        tap(node(name));
    node("over").setEnabled(false);
    tap(node("over"));
    EXPECT_THAT(calls, ElementsAre("over", "inner", "under"));
    EXPECT_EQ(touchesOnMap(), 2);
}

TEST_F(WidgetTest, TouchesThatEndOutsideCallNothing)
{
    show("<button name='button' pos='200,200' scale='2'/> <box name='area' size='100,100' pos='700,500'/>");
    noteTaps({"button"});
    dialog->members().onTouchUp("area", note("area"));
    press({200, 200});
    // The press shrinks the button relative to its own scale, 2 x 0.96 = 1.92, and lifting the
    // finger restores 2 although it has left the button.
    EXPECT_FLOAT_EQ(node("button").node()->getScale(), 1.92f);
    dragBy({0, 200});
    release();
    EXPECT_EQ(node("button").node()->getScale(), 2);

    press({700, 500});
    dragBy({0, 200});
    release();
    tap(node("area"));
    EXPECT_THAT(calls, ElementsAre("area"));
}

TEST_F(WidgetTest, AHeldButtonRepeatsUntilAnotherFingerTakesOver)
{
    show("<button name='plus' pos='200,200'/> <button pos='600,200'/>");
    noteTaps({"plus"});
    node("plus").as<CUIButton>()->setTimeHit(true, 100, 500);
    press({200, 200});
    advance(0.85f);
    EXPECT_EQ(calls.size(), 4u);
    // Finger 1 lands on the other button while the first is still down. A full second later the
    // count is still 4, so the repeating has stopped.
    engine::TouchDispatcher::shared().touchBegan(1, {600, 200});
    advance(1);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(WidgetTest, ClearPixelsCanLetTouchesThrough)
{
    show("<touchArea name='disc' frame='ui/kit/disc.png' pos='200,200'/>");
    noteTaps({"disc"});
    node("disc").as<CUIButton>()->setTouchByTransparency(true, "ui/kit/disc.png");
    // Two units in from the corner of its box the disc's picture is clear, so this touch misses
    // the button and goes to the map; the tap in the middle is taken.
    tap(node("disc").node()->worldBoundingBox().origin + engine::Point(2, 2));
    tap(node("disc"));
    EXPECT_THAT(calls, ElementsAre("disc"));
    EXPECT_EQ(touchesOnMap(), 1);
}

TEST_F(WidgetTest, GreyingReachesWhatIsVisibleAndCanBeUndone)
{
    show(R"(<button name="button" pos="200,200"/>
            <group name="panel"><symbol _symbol="gold" pos="400,200"/><symbol name="late" _symbol="gold" pos="600,200"
                visible="false"/></group>)");
    // Screenshot rows count from the top and layout positions from the bottom, hence 768 - 200.
    // Equal red, green and blue count as grey, so the pictures used here need a colour of their
    // own for the test to tell anything.
    const auto isGreyAt = [this](int x) {
        const engine::Color4 pixel = screenshot().at(x, 768 - 200);
        return pixel.r == pixel.g && pixel.g == pixel.b;
    };
    node("button").setEnabled(false);
    node("panel").setGray(true);
    node("late").show();
    EXPECT_TRUE(isGreyAt(200) && isGreyAt(400));
    EXPECT_FALSE(isGreyAt(600));

    // The set-up runs once when the program is added and again when the app comes to the
    // foreground, 1 + 1 = 2. The button greyed earlier must still be grey after that.
    int setUps = 0;
    CUIShaderManager::sharedShaderCache()->addProgram("water", [&setUps](engine::ShaderProgram*) { ++setUps; });
    engine::NotificationCenter::shared().post(engine::kEventComeToForeground);
    EXPECT_EQ(setUps, 2);
    EXPECT_TRUE(isGreyAt(200));

    node("button").setEnabled(true);
    node("panel").setGray(false);
    EXPECT_FALSE(isGreyAt(200) || isGreyAt(400));
}

// Red and blue weigh as each other's usual weight.
TEST_F(WidgetTest, TheRootGreysPicturesByItsOwnWeightsAndScalesByTheTighterSide)
{
    engine::Image image(3, 1);
    image.at(0, 0) = {200, 0, 0, 7};
    image.at(1, 0) = {0, 200, 0, 255};
    image.at(2, 0) = {0, 0, 200, 0};
    D_UI::SetGray(image);
    // The weights work out at 0.1 for red, 0.6 for green and 0.3 for blue, so 200 becomes 20, 120
    // and 60. Alpha passes through unchanged, 0 included.
    EXPECT_EQ(image.at(0, 0), (engine::Color4{20, 20, 20, 7}));
    EXPECT_EQ(image.at(1, 0), (engine::Color4{120, 120, 120, 255}));
    EXPECT_EQ(image.at(2, 0), (engine::Color4{60, 60, 60, 0}));

    EXPECT_EQ(D_UI::ScaleFor({1024, 768}), 1);
    EXPECT_EQ(D_UI::ScaleFor({2048, 1536}), 2);
    EXPECT_EQ(D_UI::ScaleFor({1280, 720}), 0.9375f);
}

TEST_F(WidgetTest, ALabelKeepsItsKeyHoweverOftenItIsFilled)
{
    m_content.write("resource/xml/text.xml",
                    R"(<texts><group><text Id="cost" t="Cost: {1}" c="00ff00"/></group></texts>)");
    show("<label name='cost' text='cost'/> <CCLabelTTF name='free' text='0'/>");
    const Widget cost = node("cost");
    const auto color = [&cost] { return cost.as<engine::Tintable>()->getColor(); };
    // The label remembers its key, so format() fills the template "Cost: {1}" afresh even after
    // setNumber() has put a bare 7 in its place. warnIf(true) swaps the green of the text table
    // for the UI style colour, and the next setNumber() brings the green back.
    EXPECT_EQ(cost.format(5).warnIf(true).text(), "Cost: 5");
    EXPECT_EQ(color(), *ClientGlobalManager::singleton()->getUIStyle());
    EXPECT_EQ(cost.setNumber(7).text(), "7");
    EXPECT_EQ(color(), engine::kGreen);
    EXPECT_EQ(cost.format("none").text(), "Cost: none");
    EXPECT_EQ(node("free").setText("Ann").text(), "Ann");
    EXPECT_EQ(node("free").setTextKey("cost", 1).text(), "Cost: 1");

    // After the close and one frame the handle outlives its label: format() then returns a widget
    // that tests false, and nothing is recorded as missing.
    dialog->closeUI(true);
    advance();
    EXPECT_FALSE(cost.format(9));
    EXPECT_THAT(engine::MissingContent::take(), testing::IsEmpty());
}

TEST_F(WidgetTest, ALayoutKeyTranslatesBitmapLabelsOnlyAndALostKeyShowsInRed)
{
    m_content.write("resource/xml/text.xml", R"(<texts><group><text Id="title" t="Keep" c="0000ff"/></group></texts>)");
    show(R"(<label name="caption" text="title"/> <CCLabelTTF name="name" text="title" color="#00ff00"/>
            <label name="lost" text="no_such_key" color="#00ff00"/> <label name="kept" text="no_such_key" color="#00ff00"/>)");
    const auto color = [this](const char* name) { return node(name).as<engine::Tintable>()->getColor(); };
    // Both calls meet the same unknown key and leave it as the text. localise() turns the label
    // red, while localiseIfKnown() keeps the green of the layout.
    dialog->members().localise({"caption", "name", "lost"});
    dialog->members().localiseIfKnown({"kept"});

    EXPECT_EQ(node("caption").text(), "Keep");
    EXPECT_EQ(color("caption"), (engine::Color3{0, 0, 255}));
    EXPECT_EQ(node("name").text(), "title");
    EXPECT_EQ(color("name"), engine::kGreen);
    EXPECT_EQ(node("lost").text(), "no_such_key");
    EXPECT_EQ(color("lost"), engine::kRed);
    EXPECT_EQ(node("kept").text(), "no_such_key");
    EXPECT_EQ(color("kept"), engine::kGreen);
    EXPECT_THAT(engine::MissingContent::take(), testing::Contains("text no_such_key"));
}

TEST_F(WidgetTest, TheLoadersMakeWidgetsAndKeepCustomProperties)
{
    const std::string path = addLayout("kinds", R"(
        <CCLayerColor name="layer" color="#ff0000" int.count="3" string.tid="key">
            <CCSprite name="twice" int.blend="23" blendFunc="add"/> <CCNode name="twice"/>
            <CCNode name="model" frame="ui/symbol/gem.png"/>
        </CCLayerColor>)");
    SimpleCCBReader reader;
    ASSERT_TRUE(reader.ReadCCBI(CUIExtensionLibrary::sharedLibrary(), path));
    EXPECT_EQ(reader.members().find<CUILayer>("layer")->getNodeParameter("tid")->getString(), "key");
    // The part of the attribute before the dot gives the type and the rest the name: int.count="3"
    // is read back as the integer 3 under "count".
    EXPECT_EQ(reader.getProperty("count")->getInt(), 3);
    EXPECT_EQ(reader.members().find<CUISprite>("twice")->getBlendFunc(),
              (engine::BlendFunc{engine::blend::kSrcAlpha, engine::blend::kDstAlpha}));

    auto* model = reader.members().find<CUINode>("model");
    model->initScale(0.5f);
    model->setScaleY(2);
    EXPECT_EQ(model->boundingBox().size, engine::Size(32, 64));

    CBaseUIManager cell;
    cell.createFromCCBI(path.c_str());
    EXPECT_TRUE(cell.member("twice").as<CUINode>());
}

// A list asks for a row's layout at every row and reload: a layout that cannot be read is named once for its file.
TEST_F(WidgetTest, ALayoutThatCannotBeReadIsNamedOnceForEachFile)
{
    // The opening tag is cut off, so the file exists but cannot be parsed. Two such files tell
    // once for each file from once in total.
    const std::string cut = addLayout("cut_short", "<CCNode name='row'");
    const std::string other = addLayout("also_cut_short", "<CCNode name='row'");
    const std::string log = logOf([&] {
        for (int row = 0; row < 3; ++row)
        {
            CBaseUIManager cell;
            EXPECT_EQ(cell.createFromCCBI(cut.c_str()), nullptr);
            EXPECT_EQ(cell.createFromCCBI(other.c_str()), nullptr);
        }
    });
    EXPECT_EQ(linesHolding(log, "Load CCBI " + cut + " failed."), 1) << log;
    EXPECT_EQ(linesHolding(log, "Load CCBI " + other + " failed."), 1) << log;
    engine::MissingContent::take();
}

// A dialog's buttons are reached through its layers; a light read leaves a control its own touch, since a model on
// the map has no layer to route touches to it.
TEST_F(WidgetTest, OnlyADialogSwitchesOffTheOwnTouchOfTheControlsItBinds)
{
    const std::string path =
        addLayout("engineButton", "<CCNode><CCControlButton name='button' size='50,50'/></CCNode>");
    engine::Control* control = nullptr;
    // The Ref owns the tree, and control is a bare pointer into it, filled by the callback during
    // the read and valid while root lives.
    const engine::Ref<engine::Node> root =
        SimpleCCBReader().ReadCCBI2(CUIExtensionLibrary::sharedLibrary(), path, [&control](UIMembers& members) {
            control = members.find<engine::Control>("button");
            members.onTap(control, [] {});
        });
    ASSERT_TRUE(control);
    EXPECT_TRUE(control->isTouchEnabled());

    CBaseUIManager dialog;
    dialog.createFromCCBI(path.c_str());
    dialog.members().onTap("button", [] {});
    EXPECT_FALSE(dialog.member("button").as<engine::Control>()->isTouchEnabled());
}

TEST_F(WidgetTest, OnlyTheFullFormOfAddingGivesABatchItsFirstChildsTexture)
{
    const auto texture = engine::makeRef<engine::Texture>(engine::Image(4, 4));
    const auto childOf = [&texture] {
        auto* sprite = CUISprite::create();
        sprite->setTexture(texture);
        sprite->setBlendFunc(engine::kBlendAdditive);
        return sprite;
    };
    const auto byReader = engine::makeRef<CUIBatchNode>();
    byReader->addChild(childOf());
    byReader->addChild(childOf(), 2);
    EXPECT_EQ(byReader->getChildrenCount(), 2);
    EXPECT_FALSE(byReader->getTexture());
    EXPECT_NE(byReader->getBlendFunc(), engine::kBlendAdditive);

    const auto byCode = engine::makeRef<CUIBatchNode>();
    // With the tag argument the batch takes over texture and blend from the sprite, which is why
    // childOf() sets both before the sprite is added.
    byCode->addChild(childOf(), 0, 7);
    EXPECT_EQ(byCode->getTexture(), texture.get());
    EXPECT_EQ(byCode->getBlendFunc(), engine::kBlendAdditive);
}

TEST_F(WidgetTest, EveryRunOfATimelineHasItsOwnCallbackSlots)
{
    std::string calls22;
    for (int call = 0; call < 22; ++call)
        calls22 += "<call at='0.05' name='flash:a,b'/>";
    show("", R"(<timeline name="run" duration="0.1"><call at="0.05" name="flash:a,b"/></timeline>
                <timeline name="loop" duration="0.1" next="loop"><call at="0.05" name="flash:l,p"/></timeline>
                <timeline name="crowd" duration="0.1">)" +
                 calls22 + "</timeline>");
    dialog->bindCCBEventCallback("flash", [this](const auto& words) { calls.push_back((words[0] + words[1]).str()); });
    // 25 runs are more than the 21 slots: if finished runs kept theirs, the later ones would be
    // silent. Advancing 0.2 s lets the 0.1 s timeline end first.
    for (int run = 0; run < 25; ++run)
    {
        dialog->playUIAnimation("run");
        advance(0.2f);
    }
    EXPECT_EQ(calls, std::vector<std::string>(25, "ab"));

    calls.clear();
    dialog->playUIAnimation("loop");
    advance(2.5f);
    EXPECT_EQ(calls, std::vector<std::string>(25, "lp")) << "a chained run frees the slots as well";

    calls.clear();
    dialog->playUIAnimation("crowd");
    advance(0.2f);
    EXPECT_EQ(calls.size(), 21u) << "one run has 21 slots";

    // Run twice in one frame: only the second run's callbacks are heard.
    calls.clear();
    dialog->playUIAnimation("run");
    dialog->playUIAnimation("run");
    advance(0.2f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(WidgetTest, ACardScaledToNothingTakesNoTouchAndTakesThemAgainWhenItTurnsBack)
{
    show("<CUILayer name='card' size='200,100' pos='412,334'><button name='face' pos='50%,50%'/></CUILayer>");
    noteTaps({"face"});
    // The card's centre is 412 + 200 / 2 = 512 and 334 + 100 / 2 = 384. Anchor and position change
    // together, so the card stays where it was but now folds about its middle.
    engine::Node* card = node("card").node();
    card->setAnchorPoint({0.5f, 0.5f});
    card->ignoreAnchorPointForPosition(false);
    card->setPosition(512, 384);
    using namespace engine::act;
    card->runAction(sequence({easeIn(scaleTo(0.3f, 0, 1), 3), call(note("side")), easeOut(scaleTo(0.3f, 1, 1), 3)}));

    advance(0.3f);
    ASSERT_THAT(calls, ElementsAre("side"));
    EXPECT_EQ(card->getScaleX(), 0) << "exactly nothing, not a sliver";
    tap({512, 384});
    EXPECT_THAT(calls, ElementsAre("side"));

    advance(0.3f);
    EXPECT_EQ(card->getScaleX(), 1);
    tap({512, 384});
    EXPECT_THAT(calls, ElementsAre("side", "face"));
}

TEST(TouchInside, IsTheBoundingBoxInTheParentsSpaceWithItsEdgesAlsoWithoutWidthOrHeight)
{
    const engine::Ref<engine::Node> parent = engine::make<engine::Node>();
    parent->setPosition(100, 100);
    engine::Node* box = engine::make<engine::Node>();
    box->setAnchorPoint({0, 0});
    // The box's corner lies at (100 + 10, 100 + 20) = (110, 120) in the world, so 50 x 30 reaches
    // to (160, 150). That far corner still counts as inside, x = 161 does not. A side of 0 leaves
    // a line: without width x = 110 hits and 111 misses.
    box->setPosition(10, 20);
    parent->addChild(box);

    struct Case
    {
        engine::Size size;
        engine::Point touch;
        bool inside;
    };
    const Case cases[] = {
        {{50, 30}, {135, 135}, true}, {{50, 30}, {160, 150}, true}, {{50, 30}, {161, 150}, false},
        {{0, 30}, {110, 135}, true},  {{0, 30}, {111, 135}, false}, {{50, 0}, {130, 120}, true},
        {{50, 0}, {130, 121}, false}, {{0, 0}, {110, 120}, true},   {{0, 0}, {110, 119}, false},
    };
    for (const auto& [size, location, inside] : cases)
    {
        box->setContentSize(size);
        const engine::Touch touch(0, location);
        EXPECT_EQ(IsTouchInside(&touch, box), inside)
            << size.width << "x" << size.height << " at " << location.x << "," << location.y;
    }
    const engine::Touch touch(0, {110, 120});
    EXPECT_FALSE(IsTouchInside(&touch, parent.get())) << "a node without a parent";
}

TEST_F(WidgetTest, NumbersRollAndDurationsCount)
{
    show("<label name='number'/> <label name='time'/> <CCLabelTTF name='plain' text='later'/>");
    node("number").runAction(UIChangeValueTo::create(1, 10, 0));
    node("time").runAction(CTimeCounterAction::create("in {1}", 125, 0, 2));
    node("plain").runAction(CTimeCounterAction::create(125, 0, 2));
    // The text is there as soon as the action starts: 125 s is 2m5s. After 4.5 s 120.5 s remain,
    // which show as 120 s, and the zero seconds are left out.
    EXPECT_EQ(node("time").text(), "in 2m5s");
    advance(4.5f);
    EXPECT_EQ(node("number").text(), "0");
    EXPECT_EQ(node("time").text(), "in 2m");
    EXPECT_EQ(node("plain").text(), "later") << "only a bitmap-font label counts";

    // The second argument limits the units shown. 86401 s is one day and one second: the empty
    // hours and minutes are skipped and use up neither of the two. 90061 s is 1d 1h 1m 1s, cut to
    // the first two. No time still gives "0s", but no units give an empty text.
    EXPECT_EQ(CTimeCounterAction::durationText(86401, 2), "1d1s");
    EXPECT_EQ(CTimeCounterAction::durationText(90061, 2), "1d1h");
    EXPECT_EQ(CTimeCounterAction::durationText(0, 1), "0s");
    EXPECT_EQ(CTimeCounterAction::durationText(5, 0), "");
}

TEST_F(WidgetTest, ABarWrapsOnceForEveryTurn)
{
    using Bar = C9ScaleSpritePorgress;
    show("<bar size='206,24' _fillName='fill'/>");
    auto* fill = node("fill").as<engine::Scale9Sprite>();
    // Progress is taken from the full width, not from what the last call left: 0.5 gives 100 of
    // 200 although the fill had just been narrowed to 0.1.
    node("fill").setProgress(0.1f).setProgress(0.5f);
    EXPECT_EQ(fill->getContentSize().width, 100);
    EXPECT_FALSE(node("fill").setProgress(NAN).isVisible());

    node("fill").setProgress(1);
    const engine::Ref<Bar> bar = Bar::create(fill);
    // The 1 s is the time for one full length. From 0.8 through two wraps to 0.3 makes 0.2 + 1 +
    // 0.3 = 1.5 lengths. After 0.7 s the bar stands at 0.8 + 0.7 = 1.5, shown as 0.5, and after
    // 1.4 s at 2.2, shown as 0.2.
    bar->progressToPercentage(1, 0.3f, Bar::EAnimType::RiseWithWraps, 2, 0.8f);
    advance(0.7f);
    EXPECT_NEAR(bar->getCurrentPercentage(), 0.5f, 0.03f);
    advance(0.7f);
    EXPECT_NEAR(bar->getCurrentPercentage(), 0.2f, 0.03f);
    settle();
    EXPECT_FLOAT_EQ(fill->getContentSize().width, 60);
    // The finished animation has given up its hold on the bar, which leaves just the local Ref.
    EXPECT_EQ(bar->referenceCount(), 1);

    bar->progressToPercentage(1, 0.3f, Bar::EAnimType::FallWithWraps, 2);
    settle();
    EXPECT_EQ(bar->getCurrentPercentage(), 0.3f);
    bar->progressToPercentage(1, 0.5f, Bar::EAnimType::FallWithWraps, 1);
    settle();
    EXPECT_NEAR(bar->getCurrentPercentage(), 0.8f, 0.03f);
}

} // namespace
