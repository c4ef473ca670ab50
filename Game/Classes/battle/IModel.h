// The view of one unit or building: the battle and the city drive it in cells, angles and effect ids without knowing
// how it is drawn. Models are reference counted; whoever constructs one holds its first reference.
#pragma once

#include "battle/SceneType.h"

#include <memory>
#include <string>

struct TextInfo;

enum class eModelFlag
{
    None = 0,
    CityBuilding = 1,
    FollowBattleSpeed = 2, // The layout's animations run on the model action manager.
};

enum class eModelHPBarStyle
{
    Permanent = 1,
    AutoHide = 256,
};

// The place on a model where an effect starts or ends.
enum class eEffectType
{
    HitCentre = 0,
    HitRandom = 1,
    Buff = 2,
    Fire = 3,
};

struct ProjectileModelParam
{
    float fromX = 0;
    float fromY = 0;
    float toX = 0; // The target cell, used when no target model is given.
    float toY = 0;
    int flightTimeMs = 0;
    int landingEffectId = 0;
    eEffectType fromNode = eEffectType::HitCentre;
    eEffectType toNode = eEffectType::HitCentre;
};

class IModel
{
public:
    static constexpr int kKeepDirection = -1;

    // Bar colours: red is the lowest byte, blue the third.
    static constexpr int kKeepColour = 0;
    static constexpr int kRed = 0x0000FF;
    static constexpr int kGreen = 0x00FF00;

    IModel() = default;
    IModel(const IModel&) = delete;
    IModel& operator=(const IModel&) = delete;
    virtual ~IModel() = default;

    // Makes the models' animations follow the battle speed.
    static void setActionSpeedRatio(float ratio);

    void addRef();
    void release();

    virtual void init(const char* modelFile, eSceneType scene, eModelFlag flags) = 0;
    virtual void setLogicPosition(float x, float y) = 0;
    virtual bool getLogicPosition(float& x, float& y) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() = 0;

    // Switches to the animation family `face`.
    virtual void changeFace(const std::string& face, int direction) = 0;
    virtual void changeFace(int direction) = 0;

    // Angles are radians in cell space, in (0, 2 pi].
    virtual void setDirection(float angle) = 0;
    virtual void changeDirection(float /*angle*/, float /*radiansPerSecond*/, bool /*stopOnly*/) {}

    virtual void showHP(bool /*show*/, eModelHPBarStyle) {}
    virtual void updateHP(float /*ratio*/, int /*colour*/) {}
    virtual void showAndUpdateHP(eModelHPBarStyle style, float ratio, int colour);
    virtual void showAP(bool /*show*/, eModelHPBarStyle) {}
    virtual void updateAP(float /*ratio*/, int /*colour*/) {}
    virtual void showLV(int /*level*/, int /*quality*/, eModelHPBarStyle) {}

    // Those that start an effect answer with its handle, or 0.
    virtual unsigned playEffect(int /*effectId*/, eEffectType /*where*/) { return 0; }
    virtual unsigned playTrackEffect(int /*effectId*/) { return 0; }
    virtual unsigned playGroundEffect(int /*effectId*/, float /*x*/, float /*y*/) { return 0; }
    virtual unsigned setProjectileEffect(int /*effectId*/, ProjectileModelParam&, IModel* /*target*/) { return 0; }

    // Ends an effect of this model, or else a ground effect of its scene.
    virtual bool stopEffect(unsigned /*handle*/) { return false; }

    virtual void playSound(const char* /*file*/, bool /*loop*/) {}
    virtual void doJump(float /*duration*/, float /*scale*/) {}
    virtual void doRicochet() {}
    virtual void onShakeScreen() {}
    virtual void raiseText(const char* /*text*/, const TextInfo* /*style*/) {}
    virtual void raiseTextWithEffect(const char* /*layoutFile*/, const char* /*text*/, const TextInfo* /*style*/) {}
    virtual void showConstruct(bool /*show*/) {}
    virtual void setQuality(int /*quality*/) {}
    virtual void setNodeVisible(const char* /*member*/, bool /*visible*/) {}

    // Flies an effect from the model to a control of an open dialog.
    virtual void doUIMoveEffect(int /*effectId*/, eEffectType /*from*/, const char* /*uiName*/, const char* /*control*/)
    {
    }

private:
    int m_refCount = 1;
};

struct ModelReleaser
{
    void operator()(IModel* model) const { model->release(); }
};

// Holds one reference to a model.
using ModelPtr = std::unique_ptr<IModel, ModelReleaser>;
