// The sounds of the four moments of each older scene node's actions, read from one table. This design never plays
// them.
#pragma once

#include <cstdint>
#include <map>

class INode;

enum class ActionSoundType
{
    BeforeAction,
    AfterAction,
    ActionResult,
    Death,
};

// Sound ids.
struct ActionSound
{
    std::uint16_t beforeAction = 0;
    std::uint16_t afterAction = 0;
    std::uint16_t actionResult = 0;
    std::uint16_t death = 0;
};

class ActionSoundPlayer
{
public:
    static ActionSoundPlayer* GetInstance();

    void Init();
    void PlayActionSound(INode*, ActionSoundType) {}

    // Null for a node without sounds.
    const ActionSound* GetActionSound(int nodeId) const;

private:
    ActionSoundPlayer();
    ~ActionSoundPlayer() = default;

    static ActionSoundPlayer* _Instance;

    std::map<int, ActionSound> m_sounds;
};
