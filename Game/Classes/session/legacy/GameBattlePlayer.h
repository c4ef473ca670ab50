// Records and loads the battles of the older battle design. While such a battle runs, its code adds entries to a table
// keyed by battle frame; PackageBattleMsg packs the finished frames into packets and appends them to the record file
// that VideoFileManager keeps, and the final call closes the file, which is then packed and uploaded. A downloaded
// file is handed back packet by packet into the same table, and the player goes into its playback mode.
#pragma once

#include "core/app/GameState.h"
#include "session/legacy/BattleVideoPackets.h"

#include <cstdint>
#include <deque>
#include <map>

class INode;
struct srt_BattleVar;

// The frame of the running battle, which recorded messages are stamped with; the arena processor advances it.
extern std::uint16_t m_battleFPS;

// The playback speed: a step length of 198 divided by the factor.
enum E_GameVideo_Player_X : std::uint8_t
{
    E_GameVideo_Player_Double = 0, // Twice the step length.
    E_GameVideo_Player_X1 = 1,
    E_GameVideo_Player_X2 = 2,
    E_GameVideo_Player_X4 = 4,
};

// The entries of one frame, each list in the order of adding. Entries never move, so the pointers that the adding
// operations return stay good while the frame is in the table.
struct T_GameVideo
{
    std::deque<MSG_BATTLE_INIT_SINGLE> inits;
    std::deque<MSG_BATTLE_SECTION_SINGLE> sections;
    std::deque<MSG_BATTLE_SPELL_SINGLE> spells;
    std::deque<MSG_BATTLE_REPLAY_MAGIC_SINGLE> magics;
    std::deque<MSG_BATTLE_REPLAY_COMMAND_SINGLE> commands;
};

// The game server's battle messages of the same names, which this player takes and ignores.
struct MSG_BATTLE_INIT;
struct MSG_SECTION_WALK;
struct MSG_BATTLE_SECTION;
struct MSG_BATTLE_SPELL;
struct MSG_BATTLE_REPLAY_MAGIC;
struct MSG_BATTLE_REPLAY_COMMAND;

class GameBattlePlayer
{
public:
    static constexpr std::uint16_t kStepLength = 198;
    static constexpr std::uint16_t kNoLastFrame = 0xFFFF;
    // The frame that finishes the file.
    static constexpr std::uint16_t kFinalFrame = 0xFFFF;

    static GameBattlePlayer* Instance();
    static void Release();

    void Reset();
    void Quit() { Reset(); }
    void ClearBattleMsg() { m_frames.clear(); }

    void ResetObjectGuid() { m_objectGuid = 0; }
    // The first guid is 1.
    std::uint16_t GetObjectGuid() { return ++m_objectGuid; }
    void ResetIndexGuid() { m_index = 0; }
    // The first index is 0.
    std::uint16_t GetIndex() { return m_index++; }
    void FootMsgInc() { ++m_foot.recordCount; }

    // Fixes the start frame once; false when it is fixed already.
    bool SetStartREC();

    void AddGameObjectData(MSG_BATTLE_INIT_SINGLE* entry);
    // Null, adding nothing, for a unit whose node has no data.
    MSG_BATTLE_INIT_SINGLE* AddGameObjectData(srt_BattleVar* unit, unsigned int a, unsigned char b, unsigned int c);
    MSG_BATTLE_SECTION_SINGLE* AddGameObjectSection(srt_BattleVar* unit);
    MSG_BATTLE_SPELL_SINGLE* AddGameObjectSpell(srt_BattleVar* unit);
    MSG_BATTLE_REPLAY_COMMAND_SINGLE* AddGameObjectCommand(srt_BattleVar* unit);
    // Adds a movement, a frame back, when the unit's node is not where the unit last was.
    void AddGameObjectMagicMoving(srt_BattleVar* unit);

    // False, keeping the first, when the guid has a node already.
    bool PushGameObjectINode(std::uint16_t guid, INode* node);
    INode* GetGameObjectINode(std::uint16_t guid) const;
    const std::map<std::uint16_t, std::uint16_t>& GetMovedGameObject() const { return m_moved; }

    // Writes the frames below `frame` (0: the current one) to the record file, while recording; kFinalFrame writes
    // them all, closes the file and has it packed and uploaded.
    void PackageBattleMsg(std::uint16_t frame);

    // The loaders of a record file's packets. The keys are the packets' frames as they stand.
    void PushVideoInit(const MSG_BATTLE_INIT_* packet);
    void PushVideoSection(const MSG_BATTLE_SECTION_* packet);
    void PushVideoSpell(const MSG_BATTLE_SPELL_* packet);
    void PushVideoMagic(const MSG_BATTLE_REPLAY_MAGIC_* packet);
    void PushVideoCommand(const MSG_BATTLE_REPLAY_COMMAND_* packet);
    void PushVideoFoot(const _VIDEO_FOOT_* foot);
    void PushVideoInit(MSG_BATTLE_INIT*) {}
    void PushVideoWalk(MSG_SECTION_WALK*) {}
    void PushVideoSection(MSG_BATTLE_SECTION*) {}
    void PushVideoSpell(MSG_BATTLE_SPELL*) {}
    void PushVideoMagic(MSG_BATTLE_REPLAY_MAGIC*) {}
    void PushVideoCommand(MSG_BATTLE_REPLAY_COMMAND*) {}

    // Raid or Arena records; RaidReplay or ArenaReplay plays what was loaded.
    void GameVideoBegin(E_Game_State state);
    // The playback itself is not part of this design.
    void GameVideoPlay(float) {}
    void GameVideoEnd();
    bool GetVideoPlaying() const { return m_mode != E_Game_State::None; }
    void GetLastFps();
    void SetGameVideoPlayerX(E_GameVideo_Player_X factor);
    // While an arena replay plays: takes hp off the camp of that id.
    void ProgressHP(std::int32_t id, std::int32_t hp);

    E_Game_State mode() const { return m_mode; }
    std::uint16_t startFrame() const { return m_startFrame; }
    std::uint16_t lastFrame() const { return m_lastFrame; }
    std::uint16_t stepLength() const { return m_stepLength; }
    const _VIDEO_FOOT_& foot() const { return m_foot; }
    const std::map<std::int32_t, T_GameVideo>& frames() const { return m_frames; }

    struct Camp
    {
        std::int32_t id = 0;
        std::int32_t hp = 0;
    };
    Camp campA;
    Camp campB;

private:
    GameBattlePlayer();
    ~GameBattlePlayer();

    // The entries of the frame that the battle is at, counted from the start frame.
    T_GameVideo& currentFrame(int back = 0);
    void _writePackets(std::uint16_t frame);

    static GameBattlePlayer* m_This;

    std::uint32_t m_playClock = 0;
    std::uint16_t m_startFrame = 0;
    std::uint16_t m_objectGuid = 0;
    std::uint16_t m_index = 0;
    std::uint16_t m_stepLength = kStepLength;
    std::uint16_t m_lastFrame = kNoLastFrame;
    E_Game_State m_mode = E_Game_State::None;
    _VIDEO_FOOT_ m_foot;
    std::map<std::int32_t, INode*> m_objects;
    std::map<std::int32_t, T_GameVideo> m_frames;
    std::map<std::uint16_t, std::uint16_t> m_moved;
};
