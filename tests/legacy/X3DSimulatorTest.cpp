// The tilt layers: their table, the kept simulators and the sliding of the layers.

#include "legacy/X3DSimulatorCreater.h"
#include "support/UITest.h"

namespace
{
using testing::ElementsAre;
using testing::FloatEq;
using testing::FloatNear;

class TiltLayers : public UITest
{
protected:
    TiltLayers()
    {
        // Id 1 is there twice to show which description wins. The second layer has a negative
        // speed and one too large for its field, and the second item leaves out its place while
        // the first leaves out its level.
        m_content.write("xml/node/3DSimulator.xml", R"(<Simulators>
            <S Id="1" background="old.png"/>
            <S Id="1" background="resource/scene/led_sign.png">
                <L xSpeed="20" ySpeed="20" xMax="40" yMax="40"><I Id="1000" x="5" y="-6"/><I Id="1001" s="3"/></L>
                <L xSpeed="-7" ySpeed="70000" xMax="10" yMax="10"/>
            </S>
            <S Id="2" background="resource/scene/led_sign.png"/>
        </Simulators>)");
    }

    static engine::Point layerAt(X3DSimulator* simulator, int index)
    {
        return simulator->container()->getChildByTag(X3DSimulator::kFirstLayerTag + index)->getPosition();
    }
};

TEST_F(TiltLayers, TheTableKeepsTheLastDescriptionOfAnId)
{
    X3DSimulatorCreater* creater = X3DSimulatorCreater::GetInstance();
    const SimulatorInfo& info = creater->descriptions().at(1);
    EXPECT_EQ(info.background, "resource/scene/led_sign.png");
    ASSERT_EQ(info.layers.size(), 2u);
    EXPECT_EQ(info.layers[1].xSpeed, -7);
    // 70000 - 65536 = 4464 is what remains of the speed.
    EXPECT_EQ(info.layers[1].ySpeed, 4464) << "sixteen bits";
    const auto& items = info.layers[0].items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::tuple(items[0].nodeId, items[0].x, items[0].y, items[0].level), std::tuple(1000, 5, -6, 1));
    EXPECT_EQ(items[1].level, 3);

    X3DSimulator* first = creater->CreateNode(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(creater->CreateNode(1), first);
    EXPECT_EQ(creater->CreateNode(3), nullptr);
    advance();
    // The frame lets go of the references that were only lent for it; the one left belongs to the
    // creater, which is why a second CreateNode gives the same object.
    EXPECT_EQ(first->referenceCount(), 1) << "kept";
    EXPECT_EQ(first->getContentSize(), first->container()->getChildByTag(0)->getContentSize());
    creater->RelaseNode(1);
    // After the release the earlier pointer must not be used again. The new object is only checked
    // for being there, since it might lie at the same address.
    EXPECT_NE(creater->CreateNode(1), nullptr);
}

TEST_F(TiltLayers, ALayerSlidesWithTheTiltUpToItsShareOfTheLimit)
{
    X3DSimulator* simulator = X3DSimulatorCreater::GetInstance()->CreateNode(1);
    ASSERT_NE(simulator, nullptr);
    m_scene.add(simulator);
    EXPECT_TRUE(simulator->isAccelerometerEnabled());
    // A layer's share is the tilt times its limit: 0.5 x 40 = 20 in x and -0.5 x 40 = -20 in y. In
    // x the layer slides there at its speed, so half a second brings it to 10.
    simulator->didAccelerate(0.5, -0.5, 0);
    advance(0.5f);
    EXPECT_THAT(layerAt(simulator, 0).x, FloatEq(10)) << "20 points a second";
    EXPECT_THAT(layerAt(simulator, 0).y, FloatEq(-20)) << "below every distance, the limit holds at once";
    // Two more seconds would carry the layer 40 points further, but it stops at its share.
    advance(2);
    EXPECT_THAT(layerAt(simulator, 0).x, FloatEq(20));

    // The axes are judged apart: x changes by 0.005 and keeps its old value, while y goes from
    // -0.5 to 0 and is taken.
    simulator->didAccelerate(0.505, 0, 0);
    EXPECT_THAT(simulator->tiltX(), FloatEq(0.5f)) << "too small a change";
    EXPECT_THAT(simulator->tiltY(), FloatEq(0));
    advance();
    EXPECT_THAT(layerAt(simulator, 0).y, FloatEq(0)) << "no tilt, no offset";

    simulator->removeFromParent();
    EXPECT_FALSE(simulator->isAccelerometerEnabled());
    simulator->didAccelerate(-0.5, 0, 0);
    advance();
    EXPECT_THAT(layerAt(simulator, 0).x, FloatEq(20)) << "outside the scene nothing moves";
}

TEST_F(TiltLayers, ALayerAgainstTheLeanOrOnTheEdgeOfTheThresholdGoesToTheLeansShare)
{
    // This simulator is made from the description directly, so the creater does not keep it and
    // the reference here must. It never enters a scene; the test calls OnFrame itself with the
    // time it wants.
    const engine::Ref<X3DSimulator> made(
        X3DSimulator::CreateWithData(&X3DSimulatorCreater::GetInstance()->descriptions().at(1)));
    X3DSimulator* simulator = made.get();
    ASSERT_NE(simulator, nullptr);
    // 0.01 in double is above the threshold, which is 0.01 in single precision.
    simulator->didAccelerate(0.5, 0.01, 0);
    EXPECT_THAT(simulator->tiltY(), FloatEq(0.01f));

    // Layer 0 moves 20 to its share 0.5 x 40 = 20; layer 1 moves -7, past its share 5, so it is put at +5.
    simulator->OnFrame(1);
    EXPECT_THAT(layerAt(simulator, 0).x, FloatEq(20));
    EXPECT_THAT(layerAt(simulator, 0).y, FloatNear(0.4f, 1e-6f)) << "40 x 0.01";
    EXPECT_THAT(layerAt(simulator, 1).x, FloatEq(5));
    EXPECT_THAT(layerAt(simulator, 1).y, FloatNear(0.1f, 1e-6f)) << "10 x 0.01";

    // Leaning the other way, a negative share is below every distance: 15 becomes -20 and 6.75 becomes -5.
    simulator->didAccelerate(-0.5, 0.01, 0);
    // The lean also turns the direction of travel: in a quarter of a second layer 0 goes back 20 x
    // 0.25 = 5 from 20, and layer 1, with its speed of -7, goes forward 1.75 from 5.
    simulator->OnFrame(0.25f);
    EXPECT_THAT(layerAt(simulator, 0).x, FloatEq(-20));
    EXPECT_THAT(layerAt(simulator, 1).x, FloatEq(-5));
}
} // namespace
