// The table of UI effects (xml/act/UIEffect.xml) and the bookkeeping of those on screen: an effect is a scene node of
// the node system played over the UI, known by the handle that starting it gave. Playing by id shows nothing: only
// the flight to a target starts a node. One for the process, made on first use.
#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/base/Ref.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>

class INode;

namespace engine
{
class Node;
class Sprite;
} // namespace engine

struct UIEffectData
{
    // Effects of this type linger after their action, for params[2] seconds.
    static constexpr std::int16_t kLingering = 5;
    // Effects of this type have their frames stepped every frame.
    static constexpr std::int16_t kFrameDriven = 6;

    std::int16_t id = 0;
    std::int16_t type = 0;
    // params[0] is the node id.
    std::array<float, 25> params{};
    std::int16_t third = 0;
    std::int16_t fourth = 0;
};

class UIEffectPlayer : public engine::Object
{
public:
    static constexpr int kNoEffect = -1;

    static UIEffectPlayer* GetInstance();

    // Starts nothing. Frames keep the handle that it gives and hand it back to StopEffect.
    int PlayEffect(int effectId, engine::Node* node, engine::Node* otherNode, int value);
    // A negative handle does nothing.
    void StopEffect(int handle);
    // The effect's node, added to `parent`, flies from one point to the other. Its handle, or kNoEffect.
    int MoveEffect(int effectId, const engine::Point& from, const engine::Point& to, engine::Node* parent);

    bool OnMoveActionEnd(INode* node);
    void OnActionEnd(INode* node);
    void DelayStopCallback(INode* node);
    void OnFrame(float seconds);

    const UIEffectData* GetEffect(int id) const;
    INode* GetRunningNode(int handle) const;

private:
    struct RunningData
    {
        const UIEffectData* effect = nullptr;
        engine::Ref<INode> node;
    };

    UIEffectPlayer();
    void _load();
    void _remove(INode* node);

    static inline UIEffectPlayer* _Instance = nullptr;

    std::map<int, std::unique_ptr<UIEffectData>> m_effects;
    std::map<int, RunningData> m_running;
    int m_lastHandle = 0;
    bool m_frameDriverOn = false;

    // Where the flash of a landed flight shows. Nothing sets the size, the parent or the two handles.
    engine::Point m_flashPosition;
    engine::Size m_flashSize;
    engine::Node* m_flashParent = nullptr;
    int m_stopHandle = kNoEffect;
    int m_revealHandle = kNoEffect;
    engine::Ref<engine::Sprite> m_flash;
};
