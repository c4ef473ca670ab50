/*
 * Reads one layout with a gradient, nine-slices, labels, a moving sprite, a scroll view and an
 * emitter, runs it as a scene and checks pixels of the result. The director is stepped by hand and
 * the last frame is read back. Positions in kLayout and in the checks belong together, so changing
 * one means changing the other.
 */
#include "DrawingTest.h"

#include "Engine/base/Director.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/layout/LayoutReader.h"
#include "Engine/nodes/Scene.h"

#include <algorithm>

using namespace engine;
using LayoutPictureTest = DrawingTest;

namespace
{

constexpr const char* kLayout = R"(<layout>
  <CCLayerGradient color="#000040" endColor="#000040">
    <CCScale9Sprite frame="ui/kit/panel.png" insets="28" size="640,200" pos="50%,560">
      <CCLabelBMFont font="ui/font/font_0.fnt" text="Brindle Keeps, 1,250 gold" color="#ffff00" pos="50%,140"/>
      <CCLabelTTF font="Any" fontSize="28" text="An outline font that wraps in its box" dimensions="320,0"
                  align="center" color="#00ff00" pos="50%,70"/>
    </CCScale9Sprite>
    <CCScale9Sprite frame="quarters.png" insets="10,2,2,10" size="100,100" anchor="0,0" pos="100,300"/>
    <CCSprite id="runner" frame="quarters.png" scale="4" pos="100,100"/>
    <CCScrollView size="100,100" contentSize="300,300" anchor="0,0" pos="400,300">
      <CCLayerColor color="#ff0000" opacity="255" size="900,900" pos="-300,-300"/>
    </CCScrollView>
    <CCParticleSystemQuad frame="quarters.png" particles="20" rate="20" duration="-1" life="5,0" angle="90,0"
                          speed="100,0" startSize="32,0" endSize="32,0" pos="800,300"/>
  </CCLayerGradient>
  <timeline name="run" duration="1" autoplay="true"><track node="runner" pos="0:100,100; 1:900,100"/></timeline>
</layout>)";

constexpr Color3 kBackground{0, 0, 64};

// Takes bottom and top as heights from the lower edge, while the image holds its top row first:
// for 580 and 620 it skips height - 620 rows and counts in the next 40. Top must not exceed the
// height.
int countPixels(const Image& shot, Color3 color, int bottom, int top)
{
    const auto rows = shot.pixels().subspan((shot.height() - top) * shot.width(), (top - bottom) * shot.width());
    return static_cast<int>(std::ranges::count(rows, color, &Color4::rgb));
}

} // namespace

TEST_F(LayoutPictureTest, DrawsEveryKindOfNode)
{
    const OffscreenGL gl;
    Files::setSearchPaths({"resource/"});
    write("everything.ccbi", kLayout);
    Node* layout = LayoutReader().read("everything.ccbi");
    ASSERT_NE(layout, nullptr);
    Scene* scene = Scene::create();
    scene->addChild(layout);
    Director::shared().runScene(scene);

    // Steps 1.5 seconds, past the end of the one-second timeline, so the runner rests at x 900.
    for (int frame = 0; frame < 15; ++frame)
        Director::shared().step(0.1f);
    const Image shot = Renderer::shared().readPixels();
    EXPECT_TRUE(shot.savePng(buildFolder() + "layout_picture.png"));

    EXPECT_TRUE(pixelIs(shot, 884, 116, kRed)) << "the sprite is at the end of its timeline";
    EXPECT_TRUE(pixelIs(shot, 84, 116, kBackground));
    EXPECT_TRUE(pixelIs(shot, 104, 304, kBlue)) << "the nine-slice keeps its corner";
    // Stretched as a whole, the picture would still be blue 20 pixels in; green means that the
    // middle piece was cut from the upper right quarter.
    EXPECT_TRUE(pixelIs(shot, 120, 320, kGreen));
    EXPECT_TRUE(pixelIs(shot, 499, 399, kRed)) << "the scroll view clips";
    EXPECT_TRUE(pixelIs(shot, 500, 399, kBackground));
    EXPECT_TRUE(pixelIs(shot, 450, 299, kBackground));
    // Particles rise 100 a second from y 300, so those about a second old are here.
    EXPECT_FALSE(pixelIs(shot, 800, 400, kBackground)) << "the particles rise";
    EXPECT_GT(countPixels(shot, kYellow, 580, 620), 200) << "the bitmap label";
    EXPECT_GT(countPixels(shot, kGreen, 490, 570), 200) << "the outline label";
}
