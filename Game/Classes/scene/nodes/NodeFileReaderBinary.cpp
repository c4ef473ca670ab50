// The binary node files: little-endian, and without alignment.
#include "Engine/io/Files.h"
#include "net/MessageReader.h"
#include "scene/nodes/NodeFileReader.h"

namespace
{

// Reads a file from front to back. Past its end everything is 0.
class Cursor
{
public:
    explicit Cursor(std::string_view bytes) : m_bytes(bytes) {}

    bool has(std::size_t size) const { return m_bytes.has(m_offset, size); }
    // Ending exactly on the last byte is no overrun. The offset never moves back, so one check
    // after many reads covers them all.
    bool overran() const { return !has(0); }

    std::uint8_t u8() { return m_bytes.u8(_take(1)); }
    std::int16_t i16() { return m_bytes.i16(_take(2)); }
    std::int32_t i32() { return m_bytes.i32(_take(4)); }
    std::string text(std::size_t size) { return m_bytes.text(_take(size), size); }
    void skip(std::size_t size) { _take(size); }

    // Braces fix the order of evaluation: x is read before y.
    NodeOffset offset() { return {i16(), i16()}; }
    std::vector<NodeOffset> offsets(int count)
    {
        std::vector<NodeOffset> table;
        // A negative count gives an empty table, and one larger than the file holds stops just
        // past its end instead of filling memory with zeros.
        while (std::ssize(table) < count && !overran())
            table.push_back(offset());
        return table;
    }

private:
    // Advances even when the bytes are not there, which is what makes overran() true afterwards.
    std::size_t _take(std::size_t size) { return std::exchange(m_offset, m_offset + size); }

    MessageReader m_bytes;
    std::size_t m_offset = 0;
};

constexpr std::size_t kBlendBytes = 8;

FlayAction readTiming(Cursor& file)
{
    FlayAction timing;
    // Milliseconds in the file: 80 becomes 0.08.
    timing.delay = static_cast<float>(file.i16()) / 1000;
    timing.speed = file.i16();
    return timing;
}

// What follows the id in the header of a state file.
void readStateHeader(Cursor& file, NodeStatus& state)
{
    state.timing = readTiming(file);
    // Every header holds these two, so they must be consumed to reach the frame count, though only
    // a flight state keeps them.
    const std::int16_t angle = file.i16();
    const std::int16_t jumpHeight = file.i16();
    state.frameCount = file.i16();
    state.kind = static_cast<std::int8_t>(file.i16());
    if (state.kind == NodeStatus::kFlight)
    {
        state.timing->startAngle = state.timing->angleStep = angle;
        state.timing->jumpHeight = jumpHeight;
    }
}

void readBlend(Cursor& file, NodeInfo& info)
{
    if (!file.has(kBlendBytes))
        return;
    info.blendSource = file.i32();
    info.blendDestination = file.i32();
}

// Older files end anywhere in it.
void readTrailer(Cursor& file, NodeInfo& info)
{
    // Measured before readBlend moves the cursor: 8 blend bytes, 1 for the count and 2 for the
    // pause. With 8 to 10 bytes left only the blend is taken.
    const bool hasHolds = file.has(kBlendBytes + 3);
    readBlend(file, info);
    if (!hasHolds)
        return;

    // Counts single values, not pairs, so two held frames make 4. A byte above 127 turns negative
    // and gives no holds.
    const auto holdCount = static_cast<std::int8_t>(file.u8());
    for (int index = 0; index < holdCount && file.has(2); ++index)
        info.holds.push_back(file.i16());
    info.endPauseMs = file.i16();
    info.hideAtEnd = file.u8() == 1;
}

} // namespace

bool NodeFileReader::InitNodeStatus_Data()
{
    constexpr int kKeepType = -1;

    // A missing file becomes an empty one, whose first read overruns, so the result is false.
    const std::string bytes = engine::Files::read(_path()).value_or("");
    Cursor file(bytes);
    const int width = file.i16();
    const int height = file.i16();
    const int type = file.i16();
    _setFootprint(width, height, file.i16());

    // All the headers come first, then all the offset tables. An id may repeat, so the counts are kept by header.
    std::vector<std::pair<NodeStatus*, int>> tables;
    for (int left = file.i16(); left > 0 && !file.overran(); --left)
    {
        const auto id = static_cast<std::uint8_t>(file.i16());
        NodeStatus& state =
            _addState(id, "animation/" + std::to_string(m_info.id) + "/" + std::to_string(id) + "_%d.png");
        readStateHeader(file, state);
        tables.emplace_back(&state, state.frameCount + (state.kind == NodeStatus::kExtraOffset ? 1 : 0));
    }
    // Headers that share an id point to one state, but each table must still be consumed to reach
    // the next; the last one stays.
    for (const auto& [state, count] : tables)
        state->frameOffsets = file.offsets(count);
    if (file.overran())
        return false;

    readTrailer(file, m_info);
    m_info.offsetX = m_info.offsetY = 0;
    // Without a type of its own, a file with a single header takes that state's kind as the type:
    // kind 4 makes a Flyer. With more headers the type stays as it was.
    if (type != kKeepType)
        m_info.type = static_cast<eNodeType>(type);
    else if (tables.size() == 1)
        m_info.type = static_cast<eNodeType>(tables.front().first->kind);
    return true;
}

bool NodeFileReader::InitNodeStatus_Role()
{
    constexpr int kStatesPerGroup = 5;

    const std::string bytes = engine::Files::read(_path()).value_or("");
    Cursor file(bytes);
    const std::string folder = file.text(file.u8());
    m_info.roleValue = file.u8();
    file.skip(1);

    // The count is one byte, so a truncated file costs at most 255 rounds of zeros before the
    // check below.
    for (int groupsLeft = file.u8(); groupsLeft > 0; --groupsLeft)
    {
        file.skip(1);
        for (int index = 0; index < kStatesPerGroup; ++index)
        {
            const auto id = static_cast<std::uint8_t>(file.i16());
            NodeStatus& state = _addState(id, "animation/" + folder + "/" + std::to_string(id) + "%d.png");
            state.timing = readTiming(file);
            state.frameCount = file.i16();
            state.frameOffsets = file.offsets(state.frameCount);
        }
    }
    if (file.overran())
        return false;

    readBlend(file, m_info);
    // Each point takes 4 bytes: 12 bytes after the blend fill directions 0 to 2.
    for (int direction = 0; file.has(sizeof(AttackInfo)); ++direction)
        m_info.attackPoints[direction] = file.offset();
    return true;
}
