/*
 * Writes the binary node files, node lists and pictures that the scene node tests load, and hands
 * out nodes made from them. Bytes gathers values in one string, stateFile and trailer arrange such
 * strings into a state file, and addFile and addPicture put the results into the test's own
 * content folder. The constructor sets the content roots, clears the shared NodeManager and then
 * lays down the common files. A test that wants other nodes calls setList or nodeOf, which replace
 * the list before a node is asked for.
 */
#include "NodesTest.h"

#include "Engine/graphics/Image.h"
#include "Engine/graphics/TextureCache.h"
#include "support/Paths.h"

#include <cmath>

// Keeps the low 16 bits of each value, low byte first: 300 becomes 2C 01 and -1 becomes FF FF.
Bytes& Bytes::i16(std::initializer_list<int> values)
{
    for (const int value : values)
        m_bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    return *this;
}

Bytes& Bytes::i32(int value)
{
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes += static_cast<char>(value >> shift);
    return *this;
}

Bytes& Bytes::u8(int value)
{
    m_bytes += static_cast<char>(value);
    return *this;
}

Bytes& Bytes::text(const std::string& text)
{
    m_bytes += text;
    return *this;
}

NodesTest::NodesTest()
{
    // The test's own folder is the first root, so a file written by a test is found before a
    // fixture of the same name.
    engine::Files::setContentRoots(
        {m_content.path(), sourceFolder() + "tests/scene/nodes/fixtures/", sampleContentFolder()});
    NodeManager::Clear();

    addFrames("animation/1000/0_%d.png", 4, {230, 90, 60});
    addFrames("animation/1000/1_%d.png", 6, {60, 200, 90});
    addPicture("animation/1001/0.png.pvr.ccz", {120, 120, 200}, 40);
    addFrames("animation/1003/0_%d.png", 4, {220, 200, 70});
    addFrames("animation/1003/1_%d.png", 1, {90, 90, 110}, 24);
    addFrames("animation/1003/2_%d.png", 2, {200, 120, 220});
    addFrames("animation/1005/0_%d.png", 1, {255, 240, 200}, 12);
    addPicture("fire.png.pvr.ccz", {255, 150, 40}, 16, true);
    addPicture("smoke.png.pvr.ccz", {200, 200, 210}, 24, true);
    addPicture("animation/particle/ember.png", {255, 200, 120}, 16, true);
    addPicture("animation/1008/0_999.png.pvr.ccz", {90, 200, 255}, 20);
    addFrames("animation/hero/10%d.png", 2, {200, 160, 120});

    // The braces hold id, delay, frames, kind and speed, in that order: the state 3 has one frame,
    // kind 4 and speed 100. The file itself puts the speed before the frames.
    addFile("1003", stateFile(-1, {{0, 100, 4, 0}, {1, 100, 1, 1}, {2, 100, 2, 2}, {3, 100, 1, 4, 100}, {7, 50, 4, 7}},
                              trailer({}, 0)));
    std::string role = Bytes().u8(4).text("hero").u8(3).u8(0).u8(1).u8(0).str();
    for (const int state : {10, 11, 12, 13, 14})
        role += Bytes().i16({state, 100, 60, 2, 0, 0, 1, 0}).str();
    addFile("1009", role + Bytes().i32(0).i32(0).i16({4, 30, 5, 31, 12, 30}).str());
}

NodesTest::~NodesTest()
{
    // The manager is a singleton and outlives the test, so it is cleared here as well as in the
    // constructor.
    NodeManager::Clear();
}

// Five shorts of header, the last being the number of states, then seven shorts a state, then the
// offsets. One state of two frames and kind 0 makes 10 + 14 + 8 = 32 bytes before the trailer.
std::string NodesTest::stateFile(int type, const std::vector<StateRecord>& states, const std::string& trailer)
{
    Bytes file;
    file.i16({1, 1, type, 0, static_cast<int>(states.size())});
    for (const StateRecord& state : states)
        file.i16({state.id, state.delayMs, state.speed, 0, 0, state.frames, state.kind});
    for (const StateRecord& state : states)
    {
        // A state of kind 2 has one offset pair more than its frames: two frames give three pairs.
        for (int frame = 0; frame < state.frames + (state.kind == 2 ? 1 : 0); ++frame)
            file.i16({frame, 0});
    }
    return file.str() + trailer;
}

std::string NodesTest::trailer(std::vector<int> holds, int endPauseMs, bool hideAtEnd)
{
    Bytes bytes;
    // The count is of values, not of pairs, so a single hold of (frame, milliseconds) is written
    // with the count 2.
    bytes.i32(-1).i32(-1).u8(static_cast<int>(holds.size()));
    for (const int value : holds)
        bytes.i16({value});
    return bytes.i16({endPauseMs}).u8(hideAtEnd ? 1 : 0).str();
}

void NodesTest::addFile(const std::string& name, const std::string& bytes) const
{
    m_content.write("resource/xml/node/" + name, bytes);
}

void NodesTest::addPicture(const std::string& path, engine::Color3 color, int size, bool disc) const
{
    engine::Image image(size, size);
    const float centre = (static_cast<float>(size) - 1) / 2;
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            const float distance = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
            // At size 16 the centre is 7.5: a pixel 7.5 away gets 1 - 7.5 / 8 = 0.0625, an alpha
            // of 15, and the corners, 10.6 away, are clamped to 0.
            const float edge = disc ? std::clamp(1 - distance / (centre + 0.5f), 0.0f, 1.0f) : 1.0f;
            image.at(x, y) = {color.r, color.g, color.b, static_cast<std::uint8_t>(255 * edge)};
        }
    }
    const std::string file = m_content.write("resource/" + path, "");
    // The data is PNG even where the path ends in .pvr.ccz. A failed assertion leaves just this
    // function, and the test runs on, marked as failed.
    ASSERT_TRUE(image.savePng(file)) << file;
}

void NodesTest::addFrames(const std::string& pattern, int frames, engine::Color3 color, int size) const
{
    for (int frame = 0; frame < frames; ++frame)
    {
        // Each frame loses an eighth of the colour, so frame 3 turns 230 into 143. Frame 8 would
        // be black and later ones negative before the cast, so a pattern should stay within eight
        // frames. The pictures also grow by 2 a frame.
        const auto shade = [frame](std::uint8_t value) { return static_cast<std::uint8_t>(value * (8 - frame) / 8); };
        std::string path = pattern;
        // The pattern must contain %d, or replace throws std::out_of_range.
        path.replace(path.find("%d"), 2, std::to_string(frame));
        addPicture(path + ".pvr.ccz", {shade(color.r), shade(color.g), shade(color.b)}, size + 2 * frame);
    }
}

void NodesTest::setList(const std::string& nodes) const
{
    NodeManager::Clear();
    addFile("NodeList.xml", R"(<Nodes NodeScaleBase="1">)" + nodes + "</Nodes>");
}

INode* NodesTest::nodeOf(eNodeType type, const std::string& file) const
{
    // Both the file and the list are overwritten, so a second call in one test replaces what the
    // first had set up.
    addFile("only", file);
    setList(R"(<Node Id="7"><Level Id="1" FileName="only" Type=")" + std::to_string(static_cast<int>(type)) +
            R"("/></Node>)");
    return NodeManager::GetInstance()->GetNode(7, 1);
}
