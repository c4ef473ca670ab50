// The model of a walking figure. Its layout draws three directions of each face, as the timelines "<face>_1" to
// "<face>_3"; the three that look left are their mirror images.
#pragma once

#include "scene/models/CModel.h"
#include "scene/models/ModelBar.h"

#include <array>
#include <memory>

class UIMembers;

class CFigureModel : public CModel
{
public:
    ~CFigureModel() override;

    void init(const char* modelFile, eSceneType scene, eModelFlag flags) override;
    void setDirection(float angle) override;
    void showHP(bool show, eModelHPBarStyle style) override;
    void updateHP(float ratio, int colour) override;
    unsigned playTrackEffect(int effectId) override;

    void applyModelInfo() override;
    float getZOrder() override;
    void clear() override;
    void SetLayerPosition(float x, float y) override;

    virtual float getModelScale() const;

protected:
    // Reads the bar layout if need be, and shows its root.
    void ensureHPBar();
    virtual const char* getBarLayout() const;
    virtual void bindBars(const UIMembers& members);
    void setBarStyle(eModelHPBarStyle style);
    void updateBar(const ModelBar& bar, float ratio, int colour) const;

private:
    struct Direction
    {
        int timelineId = engine::TimelineInfo::kNone;
        bool mirrored = false;
    };
    using ModelInfo = std::array<Direction, 6>;
    using FaceTable = std::map<std::string, ModelInfo>;

    static std::shared_ptr<const FaceTable> _faceTableOf(const std::string& file,
                                                         const engine::TimelinePlayer& timeline);
    static void _completeDirections(ModelInfo& face);
    void _drawJitter();
    void _carryBody(ISceneEffect& effect, engine::Node& track, float delay, float duration);
    void _dropTrackEffect();

    std::shared_ptr<const FaceTable> m_faces;
    // Keeps the figures of one cell from standing on one line.
    engine::Point m_jitter;
    Widget m_barRoot;
    Widget m_hpBackground;
    ModelBar m_hpBar;
    bool m_autoHide = false;
    engine::WeakRef<ISceneEffect> m_trackEffect;
};

// Prints "<second>, <first>" to the standard output, if there are both.
void showError(const char* first, const char* second);
