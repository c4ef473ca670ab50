#include "NodesTest.h"
#include "legacy/WallNode.h"

#include <cmath>

namespace
{

// The pixels of the rectangle (in design points, y up) that are near the colour.
int pixelsNear(const engine::Image& shot, engine::Rect area, engine::Color3 colour, int tolerance = 40)
{
    int count = 0;
    for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y)
    {
        for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x)
        {
            const int row = shot.height() - 1 - y;
            if (!shot.contains(x, row))
                continue;
            const engine::Color4& pixel = shot.at(x, row);
            count +=
                std::abs(pixel.r - colour.r) + std::abs(pixel.g - colour.g) + std::abs(pixel.b - colour.b) < tolerance
                    ? 1
                    : 0;
        }
    }
    return count;
}

// Anything but the black background.
int litPixels(const engine::Image& shot, engine::Rect area)
{
    return static_cast<int>(area.size.width * area.size.height) - pixelsNear(shot, area, {0, 0, 0}, 30);
}

} // namespace

TEST_F(NodesTest, APictureOfACometChimneySmokeEmbersACompositeAndAWallLine)
{
    setList(R"(<Node Id="1000"><Level Id="1" Type="0" FileName="a1000.xml"/></Node>
               <Node Id="1001"><Level Id="1" Type="1" FileName="s1001.xml"/></Node>
               <Node Id="1002"><Level Id="1" Type="2" FileName="m1002.xml"/></Node>
               <Node Id="1004"><Level Id="1" Type="12" FileName="c1004.xml"/></Node>
               <Node Id="1005"><Level Id="1" Type="4" FileName="f1005.xml"/></Node>
               <Node Id="1006"><Level Id="1" Type="7" FileName="ch1006.xml"/></Node>
               <Node Id="2"><Level Id="1" Type="15" FileName="embers.plist"/></Node>
               <Node Id="30"><Level Id="1" Type="1" FileName="wall.xml"/></Node>)");
    addFile("wall.xml",
            R"(<node><states><state Id="0" FileName="wall.png"/></states><base width="2" height="2"/></node>)");
    engine::Image stone(66, 44);
    for (int y = 0; y < stone.height(); ++y)
    {
        for (int x = 0; x < stone.width(); ++x)
        {
            const bool mortar = y % 11 == 0 || (x + (y / 11) * 16) % 32 == 0;
            const auto level = static_cast<std::uint8_t>(mortar ? 90 : 170);
            stone.at(x, y) = {level, static_cast<std::uint8_t>(level * 9 / 10),
                              static_cast<std::uint8_t>(level * 7 / 10), 255};
        }
    }
    ASSERT_TRUE(stone.savePng(m_content.write("resource/wall.png.pvr.ccz", "")));
    INode* comet = m_scene.add(node(kCometNode));
    comet->setPosition(120, 620);
    comet->Play(0);
    comet->MoveTo(1, 900, 620);

    INode* chimney = m_scene.add(node(kChimneyNode));
    chimney->setPosition(200, 160);
    chimney->setScale(2.5f);
    chimney->Play(2);

    INode* embers = m_scene.add(node(2));
    embers->setPosition(520, 160);
    embers->Play(0);

    INode* composite = m_scene.add(node(kMixNode));
    composite->setPosition(820, 260);
    composite->setScale(2);
    composite->Play(0);
    composite->PlayWithoutMap();

    // A wall line of four pieces, two cells apart along x, on cells of 64 x 32 points.
    auto* wall = engine::make<WallNode>();
    for (const int cellX : {10, 4, 8, 6})
    {
        INode* piece = node(30);
        piece->Play(0);
        piece->placement.cellX = static_cast<std::int8_t>(cellX);
        piece->placement.cellY = 2;
        piece->setPosition((cellX - 2) * 32.0f, -(cellX + 2) * 16.0f);
        wall->AddWall(piece);
    }
    wall->Reorder();
    wall->setPosition(engine::Point(260, 520));
    m_scene.add(wall);

    advance(2.5f);
    const engine::Image shot = screenshot("older_nodes");

    // The comet's flyer has come 150 * 2.5 units, with its trail of fire behind it.
    EXPECT_GT(litPixels(shot, {485, 610, 20, 20}), 100);
    EXPECT_GT(litPixels(shot, {300, 580, 180, 80}), 30);
    EXPECT_EQ(litPixels(shot, {520, 580, 200, 80}), 0);
    // Smoke above the chimney, grey and fading; none below it.
    EXPECT_GT(litPixels(shot, {120, 160, 160, 200}), 200);
    EXPECT_EQ(litPixels(shot, {100, 0, 200, 100}), 0);
    // Embers rise from their emitter.
    EXPECT_GT(litPixels(shot, {480, 160, 80, 80}), 50);
    // The composite's still part at (30, 10), twice its size, and its first action frame at (-50, 0).
    EXPECT_GT(pixelsNear(shot, {870, 270, 40, 40}, {120, 120, 200}), 1000);
    EXPECT_GT(pixelsNear(shot, {710, 250, 20, 20}, {230, 90, 60}, 120), 100);
    // The wall's four pieces in a row.
    EXPECT_GT(pixelsNear(shot, {200, 380, 320, 180}, {170, 153, 119}, 30), 4 * 2000);
}
