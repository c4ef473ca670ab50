/*
 * Adds up the percentages of the trophies in the player's own city into one fraction. The first
 * call of singleton() registers for kTimeLimitBuildChanged and counts at once; later dispatches of
 * that event count again from zero.
 */
#include "city/CCityResourceEnhancer.h"

#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "core/CEventCenter.h"
#include "data/city/TimeBuildConfig.h"
#include "player/Player.h"

CCityResourceEnhancer* CCityResourceEnhancer::singleton()
{
    static CCityResourceEnhancer* const instance = [] {
        auto* enhancer = new CCityResourceEnhancer;
        enhancer->initialize();
        return enhancer;
    }();
    return instance;
}

void CCityResourceEnhancer::initialize()
{
    CEventCenter::Register(city_event::kTimeLimitBuildChanged, this, [this] { recalcRatio(); });
    recalcRatio();
}

void CCityResourceEnhancer::recalcRatio()
{
    constexpr float kPercent = 100;
    // Reset before the null check, so that without a city the bonus is 0 and not the last one
    // counted. Trophies of 10 and 5 percent give 0.1 + 0.05 = 0.15.
    m_scale = 0;
    const CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    if (!city)
        return;
    for (const auto& [index, building] : city->getAllBuild())
    {
        const int type = building->getBuildType();
        if (type >= building_type::kFirstTrophy && type <= building_type::kLastTrophy)
            m_scale += static_cast<float>(TimeBuildConfig::singleton()->getAttributeAdd(type)) / kPercent;
    }
}
