// The wheel of the fate roulette: twelve cells, one lit at a time. It runs evenly until it is told the spin's result,
// keeps that pace for a while, then slows down along a path that ends on the result's cell, and says so.
#pragma once

#include "core/DelayCaller.h"
#include "ui/layout/WithLayout.h"

#include <deque>
#include <functional>

class RouletteEffect : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/effect/e_u_lottery.ccbi";
    static constexpr const char* o_fate_draw_dial_plus = "o_fate_draw_dial_plus";
    static constexpr const char* o_fate_draw_dial_multiply = "o_fate_draw_dial_multiply";
    static constexpr int kCellCount = 12;

    ~RouletteEffect() override;

    // Autoreleased; null when the layout cannot be read. The caller adds it to a parent.
    static RouletteEffect* createEffect();
    bool initialize();

    // Runs once whenever the wheel has stopped on a result.
    void setEffectEndCallback(const std::function<void()>& callback) { m_endCallback = callback; }
    // Starts at the first cell, and turns until a result is known.
    void onBeginRoulette();
    // The cell to stop on, counted from 1. One that comes while the wheel stands applies to the next spin.
    void onResultGet(int resultNumber);
    // One step of the wheel.
    void onLastLightShowEnd(int);

private:
    void bindController(UIMembers& members) override;
    void _light(int cell) const;
    void _scheduleStep(int delayMs);
    // The path to the result's cell, from the current one.
    void _planPath(int currentCell);

    std::deque<int> m_lightPath; // Cells still to light, front first.
    bool m_hasResult = false;
    int m_stepDelay = 0;    // ms, before the next step of the slow-down.
    int m_runTime = 0;      // ms at full speed since the result came.
    int m_resultNumber = 0; // 1 to 12
    std::function<void()> m_endCallback;
    DelayCallerPtr m_stepTimer;
};
