// The fate roulette: the fate that recruiting gathers is spent on spins of a wheel of twelve cells, which add to or
// multiply a total of the reward item; the server picks each spin's cell, and the total is claimed at the end. All that
// it shows comes from the server's roulette state, which arrives while it is open.
#pragma once

#include "Engine/base/WeakRef.h"
#include "ui/dialog/UIDialog.h"

#include <string>

class RouletteEffect;

class RouletteUI : public UIDialog<RouletteUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/lottory.ccbi";
    static constexpr const char* o_fate_draw_btn_free = "o_fate_draw_btn_free";
    static constexpr const char* o_fate_draw_btn_stone = "o_fate_draw_btn_stone"; // {1}: the price in gems
    // The layout texts of the two counters, which are their keys.
    static std::string m_strDrawNumTxt;
    static std::string m_strTotalNumTxt;

    // What stops a spin.
    enum DrawFlags : int
    {
        kFull = 1, // The spins are used up, or the total has reached its most.
        kShortOfGems = 2,
    };

    RouletteUI();
    ~RouletteUI() override;

    void onFreeBtnClicked();
    void onGetRewardButtonClicked();

    void onRespFateInfo(const char* frame);
    void onRespRandgetIndex(const char* frame);
    // For a refused spin: the reason as a tip. It leaves the wheel as it is.
    void onRespTurnFateFail(const char* frame);

    // Fills every control from the last roulette state and the tables.
    void setUIInfo();
    // The wheel has stopped on the spin's cell.
    void onRunEffectEnd();

    RouletteEffect* getRouletteEffect() const { return m_effect; }

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void _claim();
    void _backToRecruiting();

    engine::WeakRef<RouletteEffect> m_effect;
    int m_drawFlags = 0;
    int m_gemsNeeded = 0;
    // Set by a spin's result: the state that follows it shows only when the wheel has stopped.
    bool m_deferRefresh = false;
    int m_drawCount = 0;
    int m_fateTotal = 0;
    int m_rewardItemId = 0;
};
