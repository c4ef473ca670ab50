#include "screens/recruit/RouletteEffect.h"

#include "Engine/nodes/labels/LabelBMFont.h"
#include "data/items/CFateConfigManager.h"
#include "data/settings/ClientGlobalManager.h"
#include "ui/text/Localised.h"

#include <algorithm>

namespace
{
constexpr const char* kIdleTimeline = "loop time";
constexpr const char* kSpinTimeline = "beging time";

std::string lightName(int cell)
{
    return numbered("m_pRoulette", cell + 1);
}

std::string dialName(int cell)
{
    return numbered("m_pEffectTxt", cell + 1);
}

// Read afresh at every use, as the settings may be reloaded.
const RouletteEffectParams& settings()
{
    return *ClientGlobalManager::singleton()->getRouletteEffectParams();
}
} // namespace

RouletteEffect::~RouletteEffect()
{
    // Cancels a pending step before anything else goes.
    m_stepTimer = nullptr;
}

RouletteEffect* RouletteEffect::createEffect()
{
    auto* effect = engine::make<RouletteEffect>();
    return effect->initialize() ? effect : nullptr;
}

bool RouletteEffect::initialize()
{
    if (!loadLayoutAtCorner(SC_CCB_FILE_PATH))
        return false;

    for (int cell = 0; cell < kCellCount; ++cell)
    {
        const CellConfig* config = CFateConfigManager::singleton()->getFateCellConfigByIndex(cell);
        // Only bitmap-font labels are dials; another kind of node under a dial's name keeps what its layout gave it.
        const Widget dial = member(dialName(cell));
        if (!config || !dial.as<engine::LabelBMFont>())
            continue;
        const char* key = config->cellUnit == 1 ? o_fate_draw_dial_multiply : o_fate_draw_dial_plus;
        dial.format(formatted(key, config->value).m_sText);
    }
    m_hasResult = false;
    return true;
}

void RouletteEffect::bindController(UIMembers& members)
{
    for (int cell = 0; cell < kCellCount; ++cell)
        members[lightName(cell)].hide();
    playUIAnimation(kIdleTimeline);
}

void RouletteEffect::onBeginRoulette()
{
    playUIAnimation(kSpinTimeline);
    m_lightPath.clear();
    _light(0);
    for (int cell = 1; cell < kCellCount; ++cell)
        m_lightPath.push_back(cell);
    _scheduleStep(settings().runningDelta);
}

void RouletteEffect::onResultGet(int resultNumber)
{
    m_hasResult = true;
    m_stepDelay = settings().runningDelta + settings().slowlyDeltaTime;
    m_runTime = 0;
    m_resultNumber = resultNumber;
}

void RouletteEffect::onLastLightShowEnd(int)
{
    const RouletteEffectParams& params = settings();
    int current = 0;
    int delay = 0;
    if (m_hasResult && m_runTime > params.runningTime)
    {
        m_stepDelay += params.slowlyDeltaTime;
        if (m_lightPath.empty())
        {
            if (const auto callback = m_endCallback)
                callback();
            m_hasResult = false;
            playUIAnimation(kIdleTimeline);
            return;
        }
        current = m_lightPath.front();
        m_lightPath.pop_front();
        delay = m_stepDelay;
    }
    else
    {
        if (m_lightPath.empty())
        {
            for (int cell = 0; cell < kCellCount; ++cell)
                m_lightPath.push_back(cell);
        }
        current = m_lightPath.front();
        m_lightPath.pop_front();
        delay = params.runningDelta;
        if (m_hasResult)
        {
            m_stepDelay = params.runningDelta;
            m_runTime += params.runningDelta;
            if (m_runTime > params.runningTime)
                _planPath(current);
        }
    }
    _light(current);
    _scheduleStep(delay);
}

void RouletteEffect::_planPath(int currentCell)
{
    // Mends a result past the last cell, which would put cells that do not exist on the path: like a result below the
    // first, it stops the wheel at the end of this turn.
    const int result = m_resultNumber <= kCellCount ? m_resultNumber : 0;
    if (currentCell >= result || result - currentCell < settings().overNum)
    {
        for (int cell = 0; cell < result; ++cell)
            m_lightPath.push_back(cell);
    }
    else
    {
        std::erase_if(m_lightPath, [result](int cell) { return cell >= result; });
    }
}

void RouletteEffect::_light(int cell) const
{
    for (int other = 0; other < kCellCount; ++other)
        member(lightName(other)).setVisible(other == cell);
}

void RouletteEffect::_scheduleStep(int delayMs)
{
    // Settings missing from the table give no delay, which would step the wheel without end.
    m_stepTimer =
        DelayCaller::callOnce([this](int argument) { onLastLightShowEnd(argument); }, std::max(delayMs, 1), 0);
}
