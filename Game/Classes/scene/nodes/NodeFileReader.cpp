/*
 * Fills a NodeInfo from the node's XML file, with one Init method for each kind of file. Most of
 * them go through _readXml, which hands every element of the first group to a callback and then
 * reads the shared sections that the kind asks for. Kinds with a record of their own use
 * _readRecords, which files the records under their ids. Lengths that depend on the display are
 * multiplied by `m_factor` here, while times, alphas and counts stay as written.
 */
#include "scene/nodes/NodeFileReader.h"

#include "Engine/io/Files.h"
#include "data/TableReader.h"
#include "scene/nodes/NodeManager.h"

#include <cstdlib>

namespace
{

std::int16_t int16Of(const TableRow& row, const char* attribute)
{
    // The cast keeps the low 16 bits, so 40000 in the file becomes -25536.
    return static_cast<std::int16_t>(row.integer(attribute));
}

std::uint8_t byteOf(const TableRow& row, const char* attribute)
{
    // Only the low 8 bits are kept: 300 becomes 44.
    return static_cast<std::uint8_t>(row.integer(attribute));
}

// The first attribute is the kind and the others are its values, whatever their names.
EffectData readEffectStep(const TableRow& row)
{
    EffectData step;
    const std::vector<std::string> texts = row.attributeValues();
    if (!texts.empty())
        step.kind = static_cast<std::int16_t>(std::atoi(texts.front().c_str()));
    // Index 0 was the kind, so attribute 1 lands in value 0. Attributes beyond the array are
    // dropped, and values without an attribute keep their default. The order of the attributes in
    // the file therefore matters.
    for (std::size_t index = 1; index < texts.size() && index <= step.values.size(); ++index)
        step.values[index - 1] = std::strtof(texts[index].c_str(), nullptr);
    return step;
}

} // namespace

float NodeFileReader::_scaled(const TableRow& row, const char* attribute) const
{
    return row.single(attribute) * m_factor;
}

int NodeFileReader::_scaledInteger(const TableRow& row, const char* attribute) const
{
    // The product is cut toward zero: at a factor of 0.5 both 7 and -7 lose their half and give 3
    // and -3.
    return static_cast<int>(static_cast<float>(row.integer(attribute)) * m_factor);
}

bool NodeFileReader::_readXml(int sections, const std::function<void(const TableRow&)>& readElement)
{
    const TableFile file(_path().c_str());
    // A malformed file leaves the record untouched. This is the one case in which false is
    // returned.
    if (!file.isWellFormed())
        return false;
    // The elements are the children of the root's first child, so that group must stand first in
    // the file. The sections are found by name and may follow in any order.
    for (const TableRow& element : file.root().child().children())
        readElement(element);
    _readSections(file.root(), sections);
    return true;
}

bool NodeFileReader::_readRecords(const std::function<NodeKindRecord(const TableRow&)>& readRecord)
{
    // A second element with the same id replaces the record of the first.
    return _readXml(kNoSections, [&](const TableRow& row) { m_info.kindRecords[row.integer("Id")] = readRecord(row); });
}

void NodeFileReader::_readSections(const TableRow& root, int sections)
{
    // `sections` is a set of bits. A section that was not asked for is read as an empty row, just
    // like one that the file lacks, so the code below needs no further checks.
    const auto section = [&](Sections which, const char* name) {
        return sections & which ? root.child(name) : TableRow();
    };

    if (const TableRow base = section(kBase, "base"))
    {
        _setFootprint(base.integer("width"), base.integer("height"), base.integer("Road"));
        m_info.offsetX = int16Of(base, "offsetX");
        m_info.offsetY = int16Of(base, "offsetY");
    }
    for (const TableRow& point : section(kAttack, "attack").children())
        m_info.attackPoints[point.integer("Id")] = {int16Of(point, "x"), int16Of(point, "y")};
    if (const TableRow blend = section(kBlend, "blend"))
    {
        m_info.blendSource = blend.integer("src");
        m_info.blendDestination = blend.integer("dest");
    }
    section(kMoveType, "MoveType").overwrite("Id", m_info.moveType);
}

void NodeFileReader::_setFootprint(int width, int height, int road)
{
    m_info.width = static_cast<std::uint8_t>(width);
    m_info.height = static_cast<std::uint8_t>(height);
    m_info.roadX = m_info.roadY = static_cast<std::uint8_t>(road);
    // The road runs along both sides: a footprint of 3 by 2 with a road of 1 takes up 5 by 4
    // cells.
    m_info.fullWidth = static_cast<std::uint8_t>(width + 2 * road);
    m_info.fullHeight = static_cast<std::uint8_t>(height + 2 * road);
}

NodeStatus& NodeFileReader::_addState(int id, const std::string& picture)
{
    NodeStatus state;
    // The id is cut to a byte and that byte is the key, so 256 would land on state 0. An existing
    // state with the key is replaced.
    state.id = static_cast<std::uint8_t>(id);
    state.filePattern = NodeManager::GetFileName(picture);
    // The reference is to the entry in the record, not to the local copy, so callers can go on
    // filling the state.
    return m_info.states[state.id] = state;
}

NodeStatus& NodeFileReader::_readAnimatedState(const TableRow& row)
{
    NodeStatus& state = _addState(row.integer("Id"), row.text("FileName"));
    state.frameCount = int16Of(row, "FrameCount");
    // The file gives milliseconds and the play counts seconds: 120 becomes 0.12.
    // InitNodeStatus_Flyer relies on the timing being set here when it adds the flight values.
    state.timing = FlayAction{.delay = row.single("Delay") / 1000};
    return state;
}

bool NodeFileReader::InitNodeStatus()
{
    return _readXml(kBase | kAttack | kBlend, [this](const TableRow& row) { _readAnimatedState(row); });
}

bool NodeFileReader::InitNodeStatus_Flyer()
{
    return _readXml(kBlend, [this](const TableRow& row) {
        NodeStatus& state = _readAnimatedState(row);
        // This kind makes ActionManager::GetTexture load the file name as it stands, without
        // filling in a number.
        state.kind = NodeStatus::kFlyer;
        state.timing->speed = row.integer("Speed");
        state.timing->startAngle = int16Of(row, "StartAngle");
        state.timing->angleStep = int16Of(row, "DeltaAngle");
        state.timing->jumpHeight = int16Of(row, "JumpHeight");
    });
}

bool NodeFileReader::InitNodeStatus_StaticNode()
{
    return _readXml(kBase | kAttack | kBlend, [this](const TableRow& row) {
        NodeStatus& state = _addState(row.integer("Id"), row.text("FileName"));
        // The presence of `x` decides for both coordinates. Without it the state keeps its default
        // kind and has no offset; with it the one offset belongs to frame 0.
        if (!row.has("x"))
            return;
        state.kind = NodeStatus::kPositioned;
        state.frameOffsets.push_back(
            {static_cast<std::int16_t>(_scaledInteger(row, "x")), static_cast<std::int16_t>(_scaledInteger(row, "y"))});
    });
}

bool NodeFileReader::InitNodeStatus_Effect()
{
    return _readXml(kBase | kBlend | kMoveType, [this](const TableRow& row) {
        const NodeStatus& state = _addState(row.integer("Id"), row.text("FileName"));
        row.read("NodeFile", m_info.fileName);

        EffectSteps steps;
        for (const TableRow& step : row.children())
            steps.push_back(readEffectStep(step));
        // Filed under the state's own id, already cut to a byte, so that a state and its steps are
        // found by the same number.
        m_info.kindRecords[state.id] = std::move(steps);
    });
}

bool NodeFileReader::InitMixNode(MixNodePart& parts)
{
    // The parts go to the caller's list, behind whatever it already holds, and no states are
    // added. Their positions are passed on unscaled.
    return _readXml(kBase | kAttack, [&](const TableRow& row) {
        parts.push_back({row.integer("Id"), row.integer("x"), row.integer("y")});
    });
}

bool NodeFileReader::InitNodeStatus_Chimney()
{
    // The spread, the move length and the left and right edges take the display factor; durations,
    // alphas and scales do not.
    return _readRecords([this](const TableRow& row) {
        return SmokeInfo{
            .smokeCount = row.integer("SmokeNum"),
            .randomDx = _scaledInteger(row, "Randomdx"),
            .moveLength = _scaled(row, "WhiteSmokeMoveLen"),
            .duration = row.single("WhiteSmokeDuration"),
            .beginAlpha = row.single("BeginAlpha"),
            .endAlpha = row.single("EndAlpha"),
            .beginScale = row.single("BeginScale"),
            .endScale = row.single("EndScale"),
            .leftX = _scaled(row, "LeftX"),
            .rightX = _scaled(row, "RightX"),
            .picture = NodeManager::GetFileName(row.text("SmokeFileName")),
            .popInterval = row.single("PopInterval"),
        };
    });
}

bool NodeFileReader::InitNodeStatus_Explode()
{
    return _readRecords([this](const TableRow& row) {
        row.overwrite("MoveType", m_info.moveType);
        // The first child is one particle and the last child the other, so with three children the
        // middle one is skipped. With a single child the second particle stays empty instead of
        // repeating the first.
        const std::vector<TableRow> particles = row.children();
        return ExplodeInfo{int16Of(row, "FragCount"), InitParticle(row.child()),
                           InitParticle(particles.size() > 1 ? particles.back() : TableRow())};
    });
}

bool NodeFileReader::InitNodeStatus_Fountain()
{
    return _readRecords([this](const TableRow& row) {
        return FountainInfo{int16Of(row, "MinValue"), int16Of(row, "MaxValue"), InitParticle(row.child())};
    });
}

bool NodeFileReader::InitNodeStatus_Line()
{
    return _readRecords([this](const TableRow& row) {
        // The interval takes the display factor like a length, while the duration is kept as
        // written.
        return LineInfo{row.integer("ActionId"), _scaledInteger(row, "Interval"), row.single("Duration")};
    });
}

bool NodeFileReader::InitNodeStatus_Comet()
{
    return _readRecords([this](const TableRow& row) {
        return CometInfo{row.integer("FlyNodeId"), row.integer("FragNum"), InitParticle(row.child())};
    });
}

bool NodeFileReader::InitNodeStatus_SimpleParticle()
{
    return _readRecords([this](const TableRow& row) {
        row.overwrite("MoveType", m_info.moveType);
        SimpleParticleInfo record;
        record.interval = row.single("Interval");
        record.particle = InitParticle(row.child());
        record.fragmentCount = int16Of(row, "FragNum");
        record.nodeType = byteOf(row, "NodeType");
        record.delay = row.single("DelayTime");
        // Other node types keep the defaults for distance and offset, even if the file has these
        // attributes.
        if (record.nodeType == SimpleParticleInfo::kDisplaced)
        {
            record.distance = byteOf(row, "Dis");
            record.offsetX = int16Of(row, "dx");
            record.offsetY = int16Of(row, "dy");
        }
        return record;
    });
}

bool NodeFileReader::InitParticlNode()
{
    // The path is built from the record's id, so the id must be set before this call.
    const std::string path = "xml/node/" + std::to_string(m_info.id) + ".xml";
    if (!engine::Files::exists(path))
    {
        // A missing file still changes the record: the blend source becomes 1, which is above 0
        // and so passes the test in INode::ApplyBlend.
        m_info.blendSource = 1;
        return false;
    }
    const TableFile file(path.c_str());
    m_info.blendSource = file.root().child().integer("BlendEnable");
    m_info.moveType = file.root().child().integer("MoveType");
    return true;
}

std::optional<ParticleInfo> NodeFileReader::InitParticle(const TableRow& row) const
{
    // An empty row means that the record has no such particle, so its users must check the
    // optional.
    if (!row)
        return std::nullopt;
    // Reads a value together with its variation, such as `Life` and `LifeVar`. The factor applies
    // to both, so the variation keeps its proportion; only speeds and gravity are given one.
    const auto varied = [&row](const std::string& name, float factor = 1) {
        return ParticleInfo::Varied{row.single(name.c_str()) * factor, row.single((name + "Var").c_str()) * factor};
    };

    ParticleInfo particle;
    particle.spreadX = static_cast<std::int16_t>(_scaledInteger(row, "Random_r"));
    // Without this attribute the vertical spread keeps its default; it is not set from `Random_r`.
    if (row.has("Random_r_Y"))
        particle.spreadY = static_cast<std::int16_t>(_scaledInteger(row, "Random_r_Y"));
    // `PosX` decides for both coordinates, so a `PosY` on its own is ignored. Neither is scaled.
    if (row.has("PosX"))
    {
        particle.posX = int16Of(row, "PosX");
        particle.posY = int16Of(row, "PosY");
    }

    particle.life = varied("Life");
    particle.xSpeed = varied("XSpeed", m_factor);
    particle.ySpeed = varied("YSpeed", m_factor);
    particle.gravity = varied("Gravity", m_factor);
    particle.scale = varied("Scale");
    particle.rotationSpeed = varied("RotationSpeed");
    particle.scaleSpeed = varied("ScaleSpeed");
    particle.startAlpha = row.integer("StartAlpha");
    particle.endAlpha = row.integer("EndAlpha");
    particle.nodesPerBurst = row.integer("OneTimeNodeNum");
    particle.interval = row.single("IntervalTime");
    particle.hideTime = row.single("HideTime");
    particle.bounceHeight = _scaled(row, "BounceHeight");
    particle.bounceDamping = row.single("BounceD");
    particle.bounceDuration = row.single("BounceDuration");
    particle.bounceX = _scaled(row, "BounceX");
    particle.frameInterval = row.single("FrameInterval");

    particle.picture = NodeManager::GetFileName(row.text("FileName"));
    // Each child is one rectangle, scaled in position and size alike. A particle without children
    // has an empty list.
    for (const TableRow& rect : row.children())
        particle.rects.emplace_back(_scaled(rect, "x"), _scaled(rect, "y"), _scaled(rect, "w"), _scaled(rect, "h"));
    // As with the position, the source decides for the pair: a destination alone leaves both
    // defaults in place.
    if (row.has("BlendSrc"))
    {
        particle.blendSource = int16Of(row, "BlendSrc");
        particle.blendDestination = int16Of(row, "BlendDest");
    }
    row.overwrite("CustomColor", particle.customColor);
    particle.autoColor = byteOf(row, "AutoColor");
    particle.particleType = byteOf(row, "ParticalType");
    particle.hasDirection = byteOf(row, "HasDir");
    particle.fadeCount = byteOf(row, "FadeNum");
    return particle;
}
