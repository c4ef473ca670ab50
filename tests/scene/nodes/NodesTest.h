// The fixture of the older scene nodes: the small node list of fixtures/ (with the node files that it names), the
// binary node files and the pictures that they show, made here; a test may add a list of its own, which comes first.
#pragma once

#include "Engine/base/Color.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"
#include "support/UITest.h"

#include <string>
#include <vector>

// Little-endian, unaligned bytes, as the binary node files have them.
class Bytes
{
public:
    Bytes& i16(std::initializer_list<int> values);
    Bytes& i32(int value);
    Bytes& u8(int value);
    Bytes& text(const std::string& text);
    const std::string& str() const { return m_bytes; }

private:
    std::string m_bytes;
};

// One state of a binary state file.
struct StateRecord
{
    int id = 0;
    int delayMs = 100;
    int frames = 1;
    int kind = 0;
    int speed = 0;
};

// The ids of the fixture list.
enum FixtureNode
{
    kActionNode = 1000,
    kStillNode = 1001,
    kMixNode = 1002,
    kDataNode = 1003,
    kCometNode = 1004,
    kFlyingNode = 1005,
    kChimneyNode = 1006,
    kBurstNode = 1007,
    kEffectNode = 1008,
    kRoleNode = 1009,
    kLineNode = 1010,
};

class NodesTest : public UITest
{
protected:
    NodesTest();
    ~NodesTest() override;

    // A state file: its states, then their offset tables (x = the frame's index, y = 0), then its trailer.
    static std::string stateFile(int type, const std::vector<StateRecord>& states, const std::string& trailer = {});
    // A blend function, holds of (frame, milliseconds) and the pause at either end of a play.
    static std::string trailer(std::vector<int> holds, int endPauseMs, bool hideAtEnd = false);

    void addFile(const std::string& name, const std::string& bytes) const;
    // A square picture of one colour, or a soft disc of it.
    void addPicture(const std::string& path, engine::Color3 color, int size = 16, bool disc = false) const;
    // The pictures of an animated state: frame i is a different shade of the colour.
    void addFrames(const std::string& pattern, int frames, engine::Color3 color, int size = 16) const;

    // Replaces the fixture list with this one.
    void setList(const std::string& nodes) const;
    // The node of a list whose only entry, 7, has this file.
    INode* nodeOf(eNodeType type, const std::string& file) const;
    static INode* node(int id) { return NodeManager::GetInstance()->GetNode(id, 1); }
};
