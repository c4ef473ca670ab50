/*
 * Fills one reusable row of the result tables and animates the hero's experience on it. setData
 * first clears what the previous row left running or visible, then sets the icon and level, the
 * soldiers, the experience bar and the quality frames. The bar and its marker run two separate
 * action sequences built step by step with equal times, so they move together. Every marker
 * position is counted from m_markerOrigin, which is read once when the layout is bound.
 */
#include "session/result/BattleReusltCell.h"

#include "Engine/actions/Actions.h"
#include "data/settings/ClientGlobalManager.h"
#include "player/heroes/HeroDataManager.h"
#include "session/result/IBattleReusltData.h"
#include "session/screens/HudParts.h"

#include <cmath>

namespace
{

constexpr const char* kBar = "m_pProExp";
constexpr const char* kMarker = "m_pEffcetExp";
constexpr int kNoLevel = -1;
constexpr float kFillSeconds = 3;
constexpr float kEmptySeconds = 0.00001f;

// A difference in either direction counts, but only a rise gives the bar any full rounds to run.
bool hasNewLevel(const BattleResultCellData& row)
{
    return row.curLevel != kNoLevel && row.curLevel != row.level;
}

// Always of the need of the level that the hero had in the battle.
float shareOfBar(int experience, const BattleResultCellData& row)
{
    // Experience beyond the need stops just short of a full bar: 120 of 100 gives 0.99, while
    // exactly 100 of 100 gives 1. A need of zero also gives 1, which avoids the division.
    constexpr float kAlmostFull = 0.99f;
    if (row.battleMaxExp == 0)
        return 1;
    const float share = static_cast<float>(experience) / static_cast<float>(row.battleMaxExp);
    return share > 1 ? kAlmostFull : share;
}

} // namespace

BattleReusltCell::BattleReusltCell(const std::string& layout)
{
    loadLayout(layout);
}

void BattleReusltCell::bindController(UIMembers& members)
{
    // Read before any animation has moved the marker. Read later, the origin would include the
    // last shift, and each new row would start further off.
    if (const engine::Node* marker = members.find(kMarker))
        m_markerOrigin = marker->getPosition();
    // A layout may have these, but there is nothing to show in them.
    for (const char* unused : {"m_pHeroDeadIcon", "m_pFatigueNode", "m_pTxtFatigue", "m_pSoldierDeadIcon"})
        Widget(members.probe(unused)).hide();
    _forgetPreviousRow();
}

// Cells are reused, and _animateExperience may return without starting anything. The old sequence
// would then go on moving the new row's bar and play its level effect. The text for the highest
// level is hidden here because _showQuality only ever shows it.
void BattleReusltCell::_forgetPreviousRow()
{
    members().hide({"m_pLayerEffectExp", "m_pImgLight_1", "m_pImgLight_2", "m_pHeroMaxTxt"});
    member(kBar).stopActions();
    member(kMarker).stopActions();
}

void BattleReusltCell::setData(const BattleResultCellData& row)
{
    _forgetPreviousRow();
    member("m_pHeroIcon").setPicture(row.heroIcon).setGray(!row.alive).show();
    member("m_pTxtHeroLv")
        .setTextKey(hasNewLevel(row) ? "f_r_nextlv" : "f_r_lv", row.level, row.curLevel)
        .setVisible(row.level != kNoLevel || row.curLevel != kNoLevel);
    _showSoldiers(row);
    _animateExperience(row);
    _showQuality(row);
}

void BattleReusltCell::_showSoldiers(const BattleResultCellData& row)
{
    const bool hasLosses = row.deadSoldiers > 0;
    const Widget icon = member("m_SoldierIocn");
    // Without a path the icon keeps the picture it had.
    if (row.hasSoldiers && !row.soldierIcon.empty())
        icon.setPicture(row.soldierIcon);
    icon.setVisible(row.hasSoldiers).setGray(hasLosses);
    member("m_pSoldierNode").setVisible(row.hasSoldiers);
    member("m_pTxtSoldierDeadNum").format(row.deadSoldiers).setVisible(hasLosses);
}

void BattleReusltCell::_showQuality(const BattleResultCellData& row)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(row.heroTypeId);
    if (hero && row.curLevel == hero->getMaxLevel())
        member("m_pHeroMaxTxt").setTextKey("r_f_reward_hero_lvmax").show();

    // An unknown hero gets type 0 for both the frames and the colour of the lights.
    const int heroType = hero ? hero->getHeroType() : 0;
    for (const char* frame : {"m_pImgHeroQuality", "m_pImgHeroQuality_1", "m_pImgHeroQuality_2"})
        showHeroQuality(members().probe(frame), row.quality, heroType, member("m_pLayerQuality"));

    const engine::Color3 color = ClientGlobalManager::singleton()->getHeroQualityType(heroType).color;
    member("m_pImgLight_1").setColor(color);
    member("m_pImgLight_2").setColor(color);
}

void BattleReusltCell::_animateExperience(const BattleResultCellData& row)
{
    using namespace engine::act;
    engine::Node* bar = members().find(kBar);
    engine::Node* marker = members().find(kMarker);
    if (!bar || !marker)
        return;

    const float barWidth = bar->getContentSize().width;
    const auto markerAt = [&](float share) { return m_markerOrigin + engine::Point(share * barWidth, 0); };
    const float before = shareOfBar(row.battleExp, row);
    bar->setScaleX(before);
    marker->setPosition(markerAt(before));
    // Nothing was gained, so the bar rests at the share just set.
    if (!hasNewLevel(row) && row.curExp == row.battleExp)
        return;

    std::vector<engine::IntervalAction*> barSteps;
    std::vector<engine::IntervalAction*> markerSteps;
    const auto fillTo = [&](float share, float seconds) {
        barSteps.push_back(scaleTo(seconds, share, 1));
        markerSteps.push_back(moveTo(seconds, markerAt(share)));
    };
    // One full round for each level gained. From level 3 with 80 of 100 to level 4 with 30, the
    // bar fills from 0.8 to 1, drops to 0, plays the effect and then fills to 0.3, in about six
    // seconds.
    for (int level = row.level; level < row.curLevel; ++level)
    {
        // At a full bar the marker stands on the bar's end in whole points.
        barSteps.push_back(scaleTo(kFillSeconds, 1, 1));
        markerSteps.push_back(moveTo(kFillSeconds, m_markerOrigin + engine::Point(std::trunc(barWidth), 0)));
        fillTo(0, kEmptySeconds);
        barSteps.push_back(call([this] { playExpEffect(); }));
    }
    fillTo(shareOfBar(row.curExp, row), kFillSeconds);
    bar->runAction(sequence(barSteps));
    marker->runAction(sequence(markerSteps));
}

void BattleReusltCell::playExpEffect()
{
    // Nothing in this class hides these again until the next setData.
    members().show({"m_pLayerEffectExp", "m_pImgLight_1", "m_pImgLight_2"});
    playUIAnimation(kDefaultTimeline);
}
