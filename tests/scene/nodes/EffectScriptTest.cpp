/*
 * Plays effect scripts on a scene and checks what the sprite shows and when the play-stop event
 * fires. Most cases write their script as number lists, which script() turns into XML and play()
 * starts as state 0; the cases then move time on with advance() and read the sprite and the
 * callback count. That count belongs to the fixture and play() does not reset it, so a case that
 * plays several scripts clears it in between.
 */
#include "NodesTest.h"
#include "scene/nodes/kinds/EffectNode.h"

namespace
{

// An effect file whose state 0 runs these steps; each step is "kind p0 p1 ...".
std::string script(const std::vector<std::vector<float>>& steps, int states = 1)
{
    // Values are numbered attributes with the kind first: {54, 4, 6} gives v0=54.000000,
    // v1=4.000000 and v2=6.000000, as std::to_string writes six decimals.
    std::string file = "<n><all>";
    for (int state = 0; state < states; ++state)
    {
        file += R"(<s Id=")" + std::to_string(state) + R"(" FileName="animation/1008/0_%d.png">)";
        // States after 0 are written without steps; they only raise the number of states in the
        // node.
        for (const std::vector<float>& step : state == 0 ? steps : std::vector<std::vector<float>>{})
        {
            file += "<e";
            for (std::size_t value = 0; value < step.size(); ++value)
                file += " v" + std::to_string(value) + "=\"" + std::to_string(step[value]) + "\"";
            file += "/>";
        }
        file += "</s>";
    }
    return file + "</all></n>";
}

} // namespace

class EffectScript : public NodesTest
{
protected:
    // Plays state 0 of the script on the scene and counts the callbacks.
    EffectNode* play(const std::vector<std::vector<float>>& steps, int states = 1)
    {
        auto* effect = static_cast<EffectNode*>(m_scene.add(nodeOf(eNodeType::Effect, script(steps, states))));
        // The count is raised before it is compared, so the event returns true at each call.
        effect->SetPlayStopEvent([this](INode*) { return ++callbacks > 0; });
        effect->Play(0);
        return effect;
    }

    int opacity(const EffectNode* effect) const { return effect->GetTextureBase()->getOpacity(); }

    int callbacks = 0;
};

TEST_F(EffectScript, StepsThatCountNothingFinishWithoutACallback)
{
    const EffectNode* effect = play({{54, 4, 6}, {56, 255, 0, 300}, {70, 5, 0.1f, 1, 1, 0.1f, 2, 2, 0.1f, 3, 3}});
    EXPECT_EQ(effect->GetTextureBase()->getPosition(), engine::Point(4, 6));
    // The blue value of 300 ends as 255; cut to a byte it would be 44. Position and colour are
    // there before any time has passed.
    EXPECT_EQ(effect->GetTextureBase()->getColor(), (engine::Color3{255, 0, 255}));
    advance(1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(effect->GetTextureBase()->numberOfRunningActions(), 1);
}

TEST_F(EffectScript, AHideHoldsTheRestOfTheListBackOnce)
{
    EffectNode* effect = static_cast<EffectNode*>(m_scene.add(node(kEffectNode)));
    effect->SetPlayStopEvent([this](INode*) { return ++callbacks > 0; });
    effect->Play(0);
    EXPECT_FALSE(effect->GetTextureBase()->isVisible());
    // The hide lasts about 2 s, so the checks stand on both sides of it, at 1.95 s and 2.05 s.
    // What it held back needs another second, which puts the callback before 3.1 s.
    advance(1.95f);
    EXPECT_FALSE(effect->GetTextureBase()->isVisible());
    advance(0.1f);
    EXPECT_TRUE(effect->GetTextureBase()->isVisible());
    EXPECT_EQ(callbacks, 0);
    advance(1.05f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(opacity(effect), 255);

    // Later plays skip the hide.
    effect->Play(0);
    EXPECT_TRUE(effect->GetTextureBase()->isVisible());
    advance(1.05f);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(EffectScript, FadesRunBetweenTheirBoundsAndEndTheirCountedRound)
{
    struct Case
    {
        std::vector<float> step;
        // Zero means that there is no midpoint to look at, and the check there is left out.
        float halfway;
        int opacityThen;
        float end;
    };
    const Case cases[] = {
        {{100, 1, 0, 255}, 0.5f, 127, 1},     // down once
        {{62, 2, 0, 255, 0}, 1.0f, 255, 2},   // up, then down
        {{100, 0, 0, 255}, 0, 255, 0.025f},   // a fade that takes no time ends at once
        {{53, 1, 0, 255, 2}, 1.5f, 127, 2.0}, // counted twice, but not by the callback: nothing ends
    };
    for (const Case& fade : cases)
    {
        callbacks = 0;
        const EffectNode* effect = play({fade.step});
        if (fade.halfway > 0)
        {
            advance(fade.halfway);
            EXPECT_NEAR(opacity(effect), fade.opacityThen, 8) << fade.step[0];
        }
        EXPECT_EQ(callbacks, 0) << fade.step[0];
        // Brings the whole time to 0.05 s past the end: the first row has run 0.5 s and gets 0.55
        // s more, 1.05 s in all.
        advance(fade.end - fade.halfway + 0.05f);
        EXPECT_EQ(callbacks, fade.step[0] == 53 ? 0 : 1) << fade.step[0];
    }
}

TEST_F(EffectScript, AShakeSquaresDownToItsLastSideAndAShakeThatDoesNotDecayRunsOnce)
{
    // Sides 8, 4 and 2: twelve moves of 0.1 s, after a delay of 0.2 s.
    const EffectNode* shake = play({{69, 0.1f, 8, 0.5f, 0.2f}});
    // The delay and the moves take 0.2 + 12 * 0.1 = 1.4 s, so 1.35 s is just too early and 1.45 s
    // is enough.
    advance(1.35f);
    EXPECT_EQ(callbacks, 0);
    advance(0.1f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(shake->GetTextureBase()->getPosition(), engine::Point());

    callbacks = 0;
    // A factor of 1 would never make the side smaller, so one square of four moves, 0.4 s, has to
    // be the end.
    play({{69, 0.1f, 8, 1, 0}});
    advance(0.45f);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(EffectScript, CountedActionsCallBackOnceAllHaveEnded)
{
    const EffectNode* effect = play({{50, 0.2f, 2, 2}, {57, 0.4f, 10, 0}, {59, 0.1f, 90}, {66, 30}});
    EXPECT_EQ(effect->GetPending(), 3);
    // At 0.3 s the steps of 0.1 s and 0.2 s are over but that of 0.4 s is not; the callback must
    // wait for the longest.
    advance(0.3f);
    EXPECT_EQ(callbacks, 0);
    advance(0.15f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(effect->GetTextureBase()->getPosition(), engine::Point(10, 0));
    // The turn by 90 and the 30 of the last step add up.
    EXPECT_NEAR(effect->GetTextureBase()->getRotation(), 120, 1e-3f);
}

TEST_F(EffectScript, ANodeOfEightStatesPlaysThatOfItsDirectionMirrored)
{
    EffectNode* effect = play({{54, 0, 0}}, 8);
    effect->direction = 6;
    EXPECT_EQ(effect->MoveTo(1, 100, 100), 0);
    EXPECT_EQ(effect->state, 2);
    // The direction is rewritten as well, from 6 to the 2 whose state is played; the mirroring is
    // left to the x scale of -1.
    EXPECT_EQ(effect->direction, 2);
    EXPECT_EQ(effect->GetTextureBase()->getScaleX(), -1);

    // With one state it turns to face the point instead.
    EffectNode* single = play({});
    single->setPosition(0, 0);
    single->MoveTo(1, 100, 0);
    EXPECT_NEAR(single->getRotation(), 90, 1e-3f);
}
