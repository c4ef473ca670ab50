// A layout of the older dungeon-selection frame for tests: the group list, a group's page with its rewards and the
// attack button.
#pragma once

#include <string>

// Builds the whole layout as one string: a loop writes the four reward canvases, and the result is
// spliced into the bottom canvas of the group page, ahead of the attack button. The tests hand the
// string to addFrame and then find controls by dotted path, so the names and their nesting must
// stay as the frame and the tests spell them.
inline std::string dungeonLayout()
{
    constexpr const char* kRewardLabel = R"(<Label Name="LabelNum" W="150" H="40" FSize="18"/>)";
    std::string rewards;
    // The loop raises x before writing it, so the canvases stand at 160, 320, 480 and 640. The
    // last one ends at 640 + 150 = 790, left of the attack button at 820.
    int x = 0;
    for (const char* name : {"MoneyCanvas", "CrystalCanvas", "CashCanvas", "HeroClipCanvas"})
        rewards += std::string(R"(<Canvas Name=")") + name + R"(" W="150" H="40" X=")" + std::to_string(x += 160) +
                   R"(">)" + kRewardLabel + "</Canvas>";
    // The row of ListBoxSub is an empty canvas of 1000 x 500, into which the tests put dungeon
    // nodes by hand.
    return R"(<Layout Name="dungen" W="1024" H="768">
        <Image Name="BackImg" W="60" H="60" Top="0" Touch="1"/>
        <Image Name="ImgTopLeft" W="60" H="60" X="70" Top="0"/>
        <Canvas Name="CanvasMain" W="1024" H="700">
            <Canvas Name="CanvasTop" W="500" H="60" X="300" Top="0" Touch="1">
                <Label Name="LabelNum" W="100" H="60"/><Label Name="LabelTime" W="150" H="60" X="100"/>
                <Image Name="ImgAdd" W="60" H="60" X="440" Touch="1"/><Label Name="DungenNum" W="100" H="60" X="250"/>
                <Canvas Name="StarCanvas" W="90" H="60" X="350"><Label Name="LabelNum" W="90" H="60"/></Canvas>
            </Canvas>
            <Canvas Name="CanvasTip" W="1024" H="40"><Label Name="LabelTip" W="500" H="40"/><Label Name="LabelTipTag" W="500" H="40" X="500"/></Canvas>
            <ListBox Name="ListBoxDungen" W="1000" H="500" X="12" Y="60" ScrollViewDir="1">
                <Template Name="Row" W="1000" H="100">
                    <Image Name="ImgBkg" W="1000" H="100"/>
                    <Image Name="ImgItem" W="100" H="100"/>
                    <Label Name="LabelName" W="400" H="100" X="120" FSize="24"/>
                    <Canvas Name="CanvasItem" W="1000" H="100" Touch="1"/>
                </Template>
            </ListBox>
        </Canvas>
        <Canvas Name="CanvasSub" W="1024" H="700">
            <Canvas Name="CanvasItemNode" W="80" H="80"/>
            <Canvas Name="CanvasItemNodeLock" W="80" H="80"/>
            <ListBox Name="ListBoxSub" W="1000" H="500" X="12" Y="150" ScrollViewDir="0"><Template Name="Row" W="1000" H="500"/></ListBox>
            <Image Name="ImageLineNode" W="10" H="10"/>
            <Canvas Name="ButtomCanvas" W="1024" H="120">)" +
           rewards +
           R"(<Canvas Name="CanvasAttack" W="200" H="100" X="820" Touch="1"><Label Name="Label" W="200" H="100"/></Canvas>
            </Canvas>
        </Canvas>
    </Layout>)";
}
