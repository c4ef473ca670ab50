// What the models of figures and buildings share: a layout on the map's model layer, an info node on its top layer for
// bars and labels, and the effects that play on them. Without a layout, or once its scene has gone, it does nothing.
#pragma once

#include "Engine/layout/TimelinePlayer.h"
#include "battle/IModel.h"
#include "scene/effects/ISceneEffect.h"

#include <map>
#include <optional>

namespace engine
{
class Texture;
}

class BaseScene;
class NormalMap;
enum class eMapContentLevel;

class CModel : public IModel
{
public:
    static constexpr int kNoDirection = -1;

    ~CModel() override;

    void init(const char* modelFile, eSceneType scene, eModelFlag flags) override;
    void setLogicPosition(float x, float y) override;
    bool getLogicPosition(float& x, float& y) override;
    void setVisible(bool visible) override;
    bool isVisible() override;
    void changeFace(const std::string& face, int direction) override;
    void changeFace(int direction) override;
    void setNodeVisible(const char* member, bool visible) override;

    unsigned playEffect(int effectId, eEffectType where) override;
    unsigned playGroundEffect(int effectId, float x, float y) override;
    unsigned setProjectileEffect(int effectId, ProjectileModelParam& param, IModel* target) override;
    bool stopEffect(unsigned handle) override;
    void doUIMoveEffect(int effectId, eEffectType from, const char* uiName, const char* control) override;
    void playSound(const char* file, bool loop) override;
    void onShakeScreen() override;
    void raiseText(const char* text, const TextInfo* style) override;
    void raiseTextWithEffect(const char* layoutFile, const char* text, const TextInfo* style) override;

    // Shows the animation of the current face and direction.
    virtual void applyModelInfo() = 0;
    // The height on the map by which the model is drawn: a lower one covers a higher.
    virtual float getZOrder() = 0;
    // Drops every node and effect. The file, the scene and the cell stay.
    virtual void clear();
    // In map pixels.
    virtual void SetLayerPosition(float x, float y);
    // Where an effect with that tag goes, or null.
    virtual engine::Node* tryGetNode(const std::string& name);

    // True when the name is one of those that effects and the info node go by.
    bool SetMember(const std::string& name, engine::Node* node);
    engine::Node* getMember(const std::string& name) const;
    // The node for effects of that type, and the point in it.
    engine::Node* getEffNode(engine::Point& point, eEffectType type) const;
    engine::Node* getRootNode() const { return m_root; }
    engine::Node* getInfoNode() const { return m_infoNode; }
    const std::string& getFaceName() const { return m_faceName; }
    int getFaceDirection() const { return m_faceDirection; }

    BaseScene* GetMyScene() const;
    // Moves the root to the model layer of that scene, but leaves the model's own scene as it is.
    void SetScene(eSceneType scene);
    void AddToInfoNode(engine::Node* node);
    // Stacks the info node's children upwards by z-order; those below 0 keep their places.
    void ReorderInfoNode();
    void ReorderCover();

    // Keeps the texture loaded for good, while those kept take less than this together.
    static constexpr std::size_t kMostRetainedBatchBytes = std::size_t{128} << 20;
    static void RetainBatchTexture(engine::Texture* texture);

protected:
    // What info nodes and menu bars are scaled by on the screen.
    static constexpr float kInfoScale = 0.4f;

    static bool hidesItself(eModelHPBarStyle style)
    {
        return (static_cast<int>(style) & static_cast<int>(eModelHPBarStyle::AutoHide)) != 0;
    }

    // Reads the model's file into the members and the timeline. The autoreleased root, or null.
    engine::Node* readLayout();
    void addRootNodeToMyScene();
    // These give null, or the origin, without a map.
    NormalMap* getMap() const;
    engine::Node* getLayer(eMapContentLevel level) const;
    engine::Point cellToMap(float x, float y) const;
    // The height of the "cover" node on the map; empty without one, or off the map.
    std::optional<float> getCoverHeight() const;
    // Lets a batched sprite be drawn with all others of its texture, on a content level of the map.
    void bindToBatch(engine::Node* node, eMapContentLevel level) const;

    std::string m_modelFile;
    eSceneType m_scene = eSceneType::Current;
    engine::Point m_cell;
    std::string m_faceName;
    int m_faceDirection = kNoDirection;
    engine::Ref<engine::TimelinePlayer> m_timeline;
    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Node> m_infoNode;
    engine::WeakRef<engine::Node> m_body;
    engine::WeakRef<engine::Node> m_shadow;
    engine::WeakRef<engine::Node> m_cover;

private:
    // In world space; empty when the model lacks the node.
    std::optional<engine::Point> _effectPoint(eEffectType type) const;
    engine::Point _projectileEnd(const ProjectileModelParam& param, IModel* target, const engine::Node& layer) const;
    void _playOnLanding(ISceneEffect& projectile, int effectId, engine::Point end) const;
    unsigned _showBeam(ISceneEffect& beam, engine::Node& layer, engine::Point start, IModel* target, eEffectType to);
    void _dropEffects();

    eModelFlag m_flags = eModelFlag::None;
    std::map<std::string, engine::WeakRef<engine::Node>> m_members;
    engine::WeakRef<engine::Node> m_infoAnchor;
    engine::WeakRef<engine::Node> m_hit;
    engine::WeakRef<engine::Node> m_buff;
    engine::WeakRef<engine::Node> m_fire;
    // By handle id.
    std::map<unsigned, ISceneEffectPtr> m_runningEffects;
    // By effect id.
    std::map<int, int> m_effectCounts;
};
