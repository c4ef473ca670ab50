// The model of a hero: a figure with a rage bar, a level, a mark of its quality and a coloured ring at its feet.
#pragma once

#include "scene/models/CFigureModel.h"
#include "ui/text/LabelBMFontPair.h"

class CHeroModel : public CFigureModel
{
public:
    using CFigureModel::init;
    virtual void init(const char* modelFile, eSceneType scene);

    void showAP(bool show, eModelHPBarStyle style) override;
    void updateAP(float ratio, int colour) override;
    void showLV(int level, int quality, eModelHPBarStyle style) override;
    void setQuality(int quality) override;

    void clear() override;
    float getModelScale() const override;

protected:
    const char* getBarLayout() const override;
    void bindBars(const UIMembers& members) override;

private:
    Widget m_apBackground;
    ModelBar m_apBar;
    Widget m_headEffectHolder;
    LabelBMFontPair m_levelText;
    engine::WeakRef<engine::Node> m_qualityFrame;
};
