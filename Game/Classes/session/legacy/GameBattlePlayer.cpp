/*
 * Gathers the events of a raid or arena battle by frame and packs them into records for
 * VideoFileManager, and holds the frames of a loaded record for playback. Both directions share
 * m_frames, a map from frame key to that frame's entries. While recording, the AddGameObject
 * methods fill the current frame, SetStartREC restarts the count where the fight begins, and
 * PackageBattleMsg writes frames out and drops them. For playback, the PushVideo methods unpack
 * packets into the same map, and must run before GameVideoBegin, which may derive the last frame
 * from it. GameVideoBegin and GameVideoEnd leave the frames in place; Reset empties them.
 */
#include "session/legacy/GameBattlePlayer.h"

#include "legacy/GameBattlePolicy.h"
#include "player/Player.h"
#include "scene/nodes/INode.h"
#include "session/legacy/VideoFileManager.h"

#include <cmath>
#include <limits>

GameBattlePlayer* GameBattlePlayer::m_This = nullptr;

namespace
{
constexpr int kRaidNodeData = 5;
constexpr std::uint8_t kRaidBattle = 1;
constexpr std::uint8_t kArenaBattle = 0;
constexpr std::uint16_t kLastFrameMargin = 5;

// A node's coordinate in whole points, truncated toward zero. A coordinate that no integer holds counts as 0, so that
// a broken position cannot make the conversion undefined.
std::int32_t wholePoints(float coordinate)
{
    constexpr float kLimit = 2147483520.0f; // The greatest float below 2^31.
    return std::isfinite(coordinate) && std::fabs(coordinate) <= kLimit ? static_cast<std::int32_t>(coordinate) : 0;
}

bool isRecording(E_Game_State mode)
{
    return mode == E_Game_State::Raid || mode == E_Game_State::Arena;
}

// The low bit tells whether a length goes with the record: a full Section packet gets 0x20, a
// partly filled one 0x21. A full packet needs none, since its kind fixes its size.
std::uint8_t tagOf(VideoRecordKind kind, bool withLength)
{
    return static_cast<std::uint8_t>(static_cast<int>(kind) << 4 | (withLength ? 1 : 0));
}

// One packet of each kind, filled frame after frame; a full one is written at once.
template <class Packet>
class PacketFiller
{
public:
    // Keys must not decrease from one call to the next, because an offset is an unsigned distance
    // from the packet's first key. Keys 40, 40 and 43 give base 40 and offsets 0, 0 and 3.
    void add(int key, typename Packet::EntryType entry)
    {
        const std::uint8_t count = m_packet.count();
        if constexpr (Packet::kHasOffsets)
        {
            if (count == 0)
                m_packet.setBaseFrame(static_cast<std::uint16_t>(key));
            m_packet.setOffset(count, static_cast<std::uint8_t>(key - m_packet.baseFrame()));
        }
        else
        {
            entry.setU16(MSG_BATTLE_REPLAY_MAGIC_SINGLE::kFrame, static_cast<std::uint16_t>(key));
        }
        m_packet.setEntry(count, entry);
        m_packet.setCount(static_cast<std::uint8_t>(count + 1));
        if (m_packet.count() == Packet::kCapacity)
        {
            VideoFileManager::Instance()->RequestSaveVideo(m_packet.bytes(), tagOf(Packet::kKind, false), 0);
            // Setting the count to 0 is enough to start a new packet: the next entry sets a new
            // base frame, and old entries are overwritten or lie beyond the count.
            m_packet.setCount(0);
        }
    }

    // Writes what is left after the last full packet. Three sections take a head of 32 bytes and 3
    // × 32 bytes of entries, so the length passed is 128. The count is not cleared, so a second
    // call would write the same entries again.
    void flush() const
    {
        if (m_packet.count() > 0)
            VideoFileManager::Instance()->RequestSaveVideo(m_packet.bytes(), tagOf(Packet::kKind, true),
                                                           static_cast<std::uint16_t>(m_packet.usedSize()));
    }

private:
    Packet m_packet;
};

// Undoes PacketFiller for one packet, appending each entry to the list that the member pointer
// selects. Loading a packet twice therefore doubles its entries.
template <class Packet, class List>
void load(const Packet* packet, std::map<std::int32_t, T_GameVideo>& frames, List T_GameVideo::*list)
{
    if (!packet)
        return;
    // The count comes from the packet's bytes and can exceed the capacity; entries past the
    // capacity would read as defaults and land in wrong frames.
    const std::size_t count = std::min<std::size_t>(packet->count(), Packet::kCapacity);
    for (std::size_t index = 0; index < count; ++index)
    {
        const auto entry = packet->entry(index);
        int key = 0;
        if constexpr (Packet::kHasOffsets)
            key = packet->baseFrame() + packet->offset(index);
        else
            key = entry.u16(MSG_BATTLE_REPLAY_MAGIC_SINGLE::kFrame);
        (frames[key].*list).push_back(entry);
    }
}
} // namespace

GameBattlePlayer* GameBattlePlayer::Instance()
{
    if (!m_This)
        m_This = new GameBattlePlayer();
    return m_This;
}

void GameBattlePlayer::Release()
{
    delete m_This;
}

GameBattlePlayer::GameBattlePlayer()
{
    Reset();
}

GameBattlePlayer::~GameBattlePlayer()
{
    // Lets Instance create a new player after Release, instead of returning the deleted one.
    m_This = nullptr;
}

void GameBattlePlayer::Reset()
{
    ResetObjectGuid();
    ResetIndexGuid();
    GameVideoEnd();
    m_stepLength = kStepLength;
    m_playClock = 0;
    m_startFrame = 0;
    m_foot = {};
    m_lastFrame = kNoLastFrame;
    m_frames.clear();
    m_moved.clear();
}

// Makes the current battle frame key 1 of the record. At battle frame 300 the start becomes 299,
// so the next entries go under 300 - 299 = 1. Returns false if the start is already set.
bool GameBattlePlayer::SetStartREC()
{
    if (m_startFrame != 0)
        return false;
    // At least 1, since 0 means that the fight has not started.
    m_startFrame = m_battleFPS > 1 ? static_cast<std::uint16_t>(m_battleFPS - 1) : 1;
    // Keeps the first frame, with the setup made there, and drops what was recorded between it and
    // the start. Entry pointers handed out for the dropped frames become invalid.
    if (!m_frames.empty())
        m_frames.erase(std::next(m_frames.begin()), m_frames.end());
    return true;
}

// Creates the frame if it is not there yet. Until SetStartREC runs, m_startFrame is 0 and the key
// is the plain battle frame.
T_GameVideo& GameBattlePlayer::currentFrame(int back)
{
    return m_frames[int{m_battleFPS} - int{m_startFrame} - back];
}

void GameBattlePlayer::AddGameObjectData(MSG_BATTLE_INIT_SINGLE* entry)
{
    if (!entry)
        return;
    // Written into the caller's entry too, so the caller learns the guid.
    entry->setU16(MSG_BATTLE_INIT_SINGLE::kGuid, GetObjectGuid());
    currentFrame().inits.push_back(*entry);
}

// Returns the stored entry for the caller to complete, or null without node data. The pointer
// survives further additions, as neither a map nor a deque moves its elements when it grows at the
// end, but it dies when PackageBattleMsg, SetStartREC or Reset erases the frame.
MSG_BATTLE_INIT_SINGLE* GameBattlePlayer::AddGameObjectData(srt_BattleVar* unit, unsigned int a, unsigned char b,
                                                            unsigned int c)
{
    INode* node = unit ? unit->node : nullptr;
    const NodeData* data = node ? node->GetData() : nullptr;
    if (!data)
        return nullptr;

    const engine::Point position = node->getPosition();
    std::uint16_t guid = 0;
    if (data->type == kRaidNodeData)
    {
        // These nodes bring their own guid in their data. Their position is noted in the unit as
        // well, so that AddGameObjectMagicMoving records nothing until they leave this point.
        guid = data->ids[1];
        unit->x = wholePoints(position.x);
        unit->y = wholePoints(position.y);
    }
    else
    {
        guid = GetObjectGuid();
    }
    // Sections, spells, commands and movements copy the guid from the unit, so this setup has to
    // come before them.
    unit->guid = guid;

    MSG_BATTLE_INIT_SINGLE entry;
    entry.setU16(MSG_BATTLE_INIT_SINGLE::kGuid, guid);
    entry.setU8(MSG_BATTLE_INIT_SINGLE::kNodeByte, node->moveType);
    entry.setU8(MSG_BATTLE_INIT_SINGLE::kUnitByte, unit->setupByte);
    if (data->type == NodeData::kBuilding)
    {
        // Buildings store their cell, other objects their position in points.
        entry.setU16(MSG_BATTLE_INIT_SINGLE::kX, static_cast<std::uint16_t>(node->placement.cellX));
        entry.setU16(MSG_BATTLE_INIT_SINGLE::kY, static_cast<std::uint16_t>(node->placement.cellY));
        // A nonzero c replaces both bytes: 0x0305 stores 3 as the node byte and 5 as the unit
        // byte.
        if (c != 0)
        {
            entry.setU8(MSG_BATTLE_INIT_SINGLE::kNodeByte, static_cast<std::uint8_t>(c >> 8));
            entry.setU8(MSG_BATTLE_INIT_SINGLE::kUnitByte, static_cast<std::uint8_t>(c));
        }
    }
    else
    {
        entry.setU16(MSG_BATTLE_INIT_SINGLE::kX, static_cast<std::uint16_t>(wholePoints(position.x)));
        entry.setU16(MSG_BATTLE_INIT_SINGLE::kY, static_cast<std::uint16_t>(wholePoints(position.y)));
    }
    entry.setU8(MSG_BATTLE_INIT_SINGLE::kValueB, b);
    // Type 5 with a kind byte of 2 gives 52.
    entry.setU8(MSG_BATTLE_INIT_SINGLE::kKind, static_cast<std::uint8_t>(data->type * 10 + unit->kindByte));
    entry.setU16(MSG_BATTLE_INIT_SINGLE::kDataId, data->ids[0]);
    entry.setI32(MSG_BATTLE_INIT_SINGLE::kStoredY, unit->y);
    entry.setU32(MSG_BATTLE_INIT_SINGLE::kValueA, a);

    std::deque<MSG_BATTLE_INIT_SINGLE>& inits = currentFrame().inits;
    inits.push_back(entry);
    return &inits.back();
}

MSG_BATTLE_SECTION_SINGLE* GameBattlePlayer::AddGameObjectSection(srt_BattleVar* unit)
{
    if (!unit)
        return nullptr;
    MSG_BATTLE_SECTION_SINGLE entry;
    // Spells take their index from the same GetIndex, so the two kinds share one numbering.
    entry.setU16(MSG_BATTLE_SECTION_SINGLE::kIndex, GetIndex());
    entry.setU16(MSG_BATTLE_SECTION_SINGLE::kGuid, unit->guid);
    return &currentFrame().sections.emplace_back(entry);
}

MSG_BATTLE_SPELL_SINGLE* GameBattlePlayer::AddGameObjectSpell(srt_BattleVar* unit)
{
    if (!unit)
        return nullptr;
    MSG_BATTLE_SPELL_SINGLE entry;
    entry.setU16(MSG_BATTLE_SPELL_SINGLE::kIndex, GetIndex());
    entry.setU16(MSG_BATTLE_SPELL_SINGLE::kGuid, unit->guid);
    return &currentFrame().spells.emplace_back(entry);
}

MSG_BATTLE_REPLAY_COMMAND_SINGLE* GameBattlePlayer::AddGameObjectCommand(srt_BattleVar* unit)
{
    if (!unit)
        return nullptr;
    MSG_BATTLE_REPLAY_COMMAND_SINGLE entry;
    entry.setU16(MSG_BATTLE_REPLAY_COMMAND_SINGLE::kGuid, unit->guid);
    // Remembers units that got a command before the start. SetStartREC may drop the command
    // itself, but it leaves this mark.
    if (m_startFrame == 0)
        m_moved[unit->guid] = 1;
    return &currentFrame().commands.emplace_back(entry);
}

void GameBattlePlayer::AddGameObjectMagicMoving(srt_BattleVar* unit)
{
    if (!unit || !unit->node)
        return;
    const engine::Point position = unit->node->getPosition();
    const std::int32_t x = wholePoints(position.x);
    const std::int32_t y = wholePoints(position.y);
    // The comparison is with the last recorded point, so slow movement adds up: from 10.2 to 10.9
    // nothing is recorded, and reaching 11.0 adds an entry.
    if (x == unit->x && y == unit->y)
        return;
    unit->x = x;
    unit->y = y;
    MSG_BATTLE_REPLAY_MAGIC_SINGLE entry;
    entry.setU16(MSG_BATTLE_REPLAY_MAGIC_SINGLE::kGuid, unit->guid);
    entry.setI16(MSG_BATTLE_REPLAY_MAGIC_SINGLE::kX, static_cast<std::int16_t>(x));
    entry.setI16(MSG_BATTLE_REPLAY_MAGIC_SINGLE::kY, static_cast<std::int16_t>(y));
    // Movements are filed one frame behind the other entries: under key 20 when a command would go
    // under 21.
    currentFrame(/*back*/ 1).magics.push_back(entry);
}

bool GameBattlePlayer::PushGameObjectINode(std::uint16_t guid, INode* node)
{
    // A guid that is already registered keeps its first node, and the result is false. The map
    // does not own the nodes.
    return m_objects.emplace(guid, node).second;
}

INode* GameBattlePlayer::GetGameObjectINode(std::uint16_t guid) const
{
    const auto found = m_objects.find(guid);
    return found == m_objects.end() ? nullptr : found->second;
}

// Writes the frames with keys below the given frame; 0 stands for the current battle frame.
// kFinalFrame also finishes the file, even when no frames are left to write.
void GameBattlePlayer::PackageBattleMsg(std::uint16_t frame)
{
    if (!isRecording(m_mode))
        return;
    const std::uint8_t battleKind = m_mode == E_Game_State::Raid ? kRaidBattle : kArenaBattle;
    if (frame == 0)
        frame = m_battleFPS;

    VideoFileManager* files = VideoFileManager::Instance();
    files->SetVideoName(GetMainPlayer()->GetVideoNumber());
    if (!m_frames.empty())
        files->RequestSaveFileHead(battleKind, static_cast<std::uint8_t>(m_startFrame));
    else if (frame != kFinalFrame)
        return;
    // On failure the frames stay in m_frames, so a later call can still write them.
    if (!files->RequestOpenVideo())
        return;

    _writePackets(frame);
    if (frame == kFinalFrame)
    {
        // Clears the mode, so further calls return at the first check. The battle frame and the
        // start, needed for the foot, are not touched.
        GameVideoEnd();
        // Counts from key 0 to the current key: at battle frame 900 with start 299 the last key is
        // 601, which makes 602 frames.
        m_foot.frameCount = static_cast<std::uint16_t>(m_battleFPS + 1 - m_startFrame);
        files->RequestSaveVideo(m_foot.bytes(), tagOf(VideoRecordKind::Foot, false), 0);
        files->RequestCloseVideo();
        files->RequestZipFile();
    }
    files->RequestCloseVideo();
}

void GameBattlePlayer::_writePackets(std::uint16_t frame)
{
    PacketFiller<MSG_BATTLE_INIT_> inits;
    PacketFiller<MSG_BATTLE_REPLAY_MAGIC_> magics;
    PacketFiller<MSG_BATTLE_REPLAY_COMMAND_> commands;
    PacketFiller<MSG_BATTLE_SECTION_> sections;
    PacketFiller<MSG_BATTLE_SPELL_> spells;

    // The map is sorted, so this walk gives the fillers the ascending keys they need.
    const auto walkedEnd = m_frames.lower_bound(frame);
    for (auto walked = m_frames.begin(); walked != walkedEnd; ++walked)
    {
        const auto& [key, entries] = *walked;
        for (const auto& entry : entries.inits)
            inits.add(key, entry);
        for (const auto& entry : entries.magics)
            magics.add(key, entry);
        for (const auto& entry : entries.commands)
            commands.add(key, entry);
        for (const auto& entry : entries.sections)
            sections.add(key, entry);
        for (const auto& entry : entries.spells)
            spells.add(key, entry);
    }
    inits.flush();
    magics.flush();
    commands.flush();
    sections.flush();
    spells.flush();
    // Erased only after the flushes, so that the next call does not write these frames again.
    m_frames.erase(m_frames.begin(), walkedEnd);
}

void GameBattlePlayer::PushVideoInit(const MSG_BATTLE_INIT_* packet)
{
    load(packet, m_frames, &T_GameVideo::inits);
}

void GameBattlePlayer::PushVideoSection(const MSG_BATTLE_SECTION_* packet)
{
    load(packet, m_frames, &T_GameVideo::sections);
}

void GameBattlePlayer::PushVideoSpell(const MSG_BATTLE_SPELL_* packet)
{
    load(packet, m_frames, &T_GameVideo::spells);
}

void GameBattlePlayer::PushVideoMagic(const MSG_BATTLE_REPLAY_MAGIC_* packet)
{
    load(packet, m_frames, &T_GameVideo::magics);
}

void GameBattlePlayer::PushVideoCommand(const MSG_BATTLE_REPLAY_COMMAND_* packet)
{
    load(packet, m_frames, &T_GameVideo::commands);
}

void GameBattlePlayer::PushVideoFoot(const _VIDEO_FOOT_* foot)
{
    if (foot)
        m_lastFrame = foot->frameCount;
}

void GameBattlePlayer::GameVideoBegin(E_Game_State state)
{
    m_mode = state;
    m_startFrame = 0;
    m_playClock = 0;
    GetLastFps();
}

void GameBattlePlayer::GameVideoEnd()
{
    if (m_mode != E_Game_State::None)
    {
        m_mode = E_Game_State::None;
        campA = {};
        campB = {};
    }
    m_objects.clear();
}

// A nonzero count from the foot is kept. Without one, the end is the highest key plus the margin,
// so 640 gives 645, and an empty record gives 5.
void GameBattlePlayer::GetLastFps()
{
    if (m_lastFrame != 0)
        return;
    m_lastFrame =
        m_frames.empty() ? kLastFrameMargin : static_cast<std::uint16_t>(m_frames.rbegin()->first + kLastFrameMargin);
}

void GameBattlePlayer::SetGameVideoPlayerX(E_GameVideo_Player_X factor)
{
    // Factor 2 halves the step and factor 0 doubles it; handling 0 apart also avoids a division by
    // zero.
    m_stepLength = factor == 0 ? 2 * kStepLength : static_cast<std::uint16_t>(kStepLength / factor);
}

// Here hp is the amount to take off, not the new value, and ids of neither camp are ignored.
void GameBattlePlayer::ProgressHP(std::int32_t id, std::int32_t hp)
{
    if (m_mode != E_Game_State::ArenaReplay)
        return;
    if (id == campA.id)
        campA.hp -= hp;
    else if (id == campB.id)
        campB.hp -= hp;
}
