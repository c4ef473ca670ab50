/*
 * Dresses a walking figure as a hero in two places: the rage bar, level and head effect sit in the
 * bar layout, and the quality ring hangs on the shadow. The layout is read on demand through
 * ensureHPBar(), and bindBars() picks out its parts. The ring is made by the first setQuality()
 * that finds a shadow, and later calls just colour it again. Bars and level need the info node, so
 * showAP() and showLV() do nothing before there is one.
 */
#include "scene/models/CHeroModel.h"

#include "Engine/nodes/Tintable.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "core/SSAutoProduct.h"
#include "data/ToyType.h"
#include "data/settings/ClientGlobalManager.h"
#include "scene/models/ModelHelpers.h"
#include "ui/UIHelpers.h"
#include "ui/layout/UIMembers.h"

namespace
{

using Registration = SSAutoProduct<E_TOY_TYPE, IModel>::Registration<CHeroModel>;
const Registration heroRegistration(E_TOY_TYPE::Hero);
const Registration mirrorRegistration(E_TOY_TYPE::Mirror);

} // namespace

void CHeroModel::init(const char* modelFile, eSceneType scene)
{
    init(modelFile, scene, eModelFlag::None);
}

void CHeroModel::clear()
{
    CFigureModel::clear();
    m_apBackground = {};
    m_apBar = {};
    m_headEffectHolder = {};
    m_levelText = {};
    m_qualityFrame.reset();
}

float CHeroModel::getModelScale() const
{
    return ClientGlobalManager::singleton()->heroModelScale;
}

const char* CHeroModel::getBarLayout() const
{
    return "resource/scene/s_h_hp_bar.ccbi";
}

void CHeroModel::bindBars(const UIMembers& members)
{
    CFigureModel::bindBars(members);
    // These start hidden because the layout may be read for the sake of another part; showAP() and
    // showLV() turn on their own.
    m_apBackground = members["m_pAPBarBG"].hide();
    m_apBar = ModelBar(members["m_pAPBar"].hide().node());
    m_levelText.initFromNode(members["m_pTextLv"].hide().node());
    m_headEffectHolder = members["m_pQualityCNode"];
}

void CHeroModel::showAP(bool show, eModelHPBarStyle style)
{
    if (!m_infoNode)
        return;
    if (show)
        ensureHPBar();
    setBarStyle(style);
    m_apBar->setVisible(show);
    m_apBackground.setVisible(show);
}

void CHeroModel::updateAP(float ratio, int colour)
{
    updateBar(m_apBar, ratio, colour);
}

void CHeroModel::showLV(int level, int quality, eModelHPBarStyle)
{
    if (!m_infoNode)
        return;
    if (level < 1)
    {
        // Below level 1 the label goes, but the head effect stays as it was.
        safeVisible(m_levelText.label, false);
        return;
    }

    ensureHPBar();
    if (m_levelText.style)
        m_levelText.apply(m_levelText.style->m_sText.format(level).str().c_str());
    safeVisible(m_levelText.label, true);

    if (engine::Node* holder = m_headEffectHolder.node())
    {
        // Emptied first, or each call would pile one more effect on the holder.
        holder->removeAllChildren();
        holder->addChild(readWidgets(numbered("scene/e_h_head_effect_", quality) + ".ccbi"));
    }
}

void CHeroModel::setQuality(int quality)
{
    if (!m_qualityFrame && m_shadow)
    {
        m_qualityFrame = readWidgets("hero/h_hero_quality.ccbi");
        if (!m_qualityFrame)
            return;
        // A child's position counts from its parent's lower left corner, so the shadow's anchor
        // point puts the ring where the shadow itself stands.
        m_qualityFrame->setPosition(m_shadow->getAnchorPointInPoints());
        m_shadow->addChild(m_qualityFrame);
    }

    const engine::Color3 colour = ClientGlobalManager::singleton()->getHeroQualityType(quality).color;
    CUIWalkForNodes<engine::Tintable>(m_qualityFrame, [colour](engine::Tintable* part) { part->setColor(colour); });
}
