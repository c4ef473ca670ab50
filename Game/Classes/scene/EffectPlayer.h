// Effects of the whole screen. Heavy hits shake the map through Shake; the player itself serves the older action lists,
// which name the effects of "xml/act/effect.xml" by id.
#pragma once

#include "Engine/base/Ref.h"
#include "Engine/nodes/Node.h"

#include <array>
#include <map>

class INode;

class EffectPlayer : public engine::Object
{
public:
    // Moves the node round squares that shrink by the factor `decay`, in place of an earlier shake.
    static void Shake(engine::Node* node, int amplitude, float decay);
    // Shows the node until it has played its first state.
    static void PlayOnce(INode& node, engine::Node& parent);

    static EffectPlayer* GetInstance();

    // No kind of effect makes use of the node.
    void Play(INode* node, int id);
    // Plays a node, drawn for a screen of that size, once over the whole window.
    void PlayFullSceneNode(int nodeId, float width, float height);
    // Fades out the border that Play showed for the id.
    void RemoveEffect(int id);
    void Clear();

private:
    enum class Type
    {
        Shake = 0,
        Eject = 1,
        SceneNode = 2,
        FullSceneNode = 3,
    };

    using Parameters = std::array<float, 15>;

    struct Effect
    {
        Type type = Type::Shake;
        Parameters parameters{};
    };

    struct Border
    {
        engine::Ref<engine::Node> node;
        float fadeSeconds = 0;
    };

    EffectPlayer() { InitEffect(); }

    void InitEffect();
    void ShowSceneNode(int id, const Parameters& parameters);

    std::map<int, Effect> m_effects;
    std::map<int, Border> m_borders;
};
