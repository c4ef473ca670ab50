// The player panel of the older frames: gold and elixir with their storage bars, gems, honour and battle power. Gold
// and elixir count up or down to a new value when the panel is shown. The older main HUD and the defensive-battle
// watch frame derive from it; it has no layout of its own.
#pragma once

#include "player/PlayerTypes.h"
#include "ui/frames/FormBase.h"

class D_Canvas;
class D_Image;
class D_Label;

class PlayerInfoFrame : public BaseFrame
{
public:
    // A gold or elixir count-up moves by this share of the distance each tick.
    static constexpr int kCountUpSteps = 50;
    static constexpr float kCountUpInterval = 0.02f; // seconds
    static constexpr int kIconPulseTag = 99;

    explicit PlayerInfoFrame(std::string layoutFile = {}) : BaseFrame(std::move(layoutFile)) {}
    ~PlayerInfoFrame() override;

    virtual void UpdatePlayerInfoData(E_UpdatePlayerType type, bool animate);

    // One tick of a count-up.
    void _playUpdateMoneyAnim(float seconds);
    void _playUpdateCrystalAnim(float seconds);

    int GetMoneyStep() const { return m_money.step; }
    int GetCrystalStep() const { return m_crystal.step; }

protected:
    void _initUI() override;
    void _initData() override;

    D_Canvas* m_pPlayerCanvas = nullptr;
    D_Control* m_pCashBtn = nullptr;
    D_Control* m_pCashProgress = nullptr;
    D_Label* m_pForceLabel = nullptr;

    // The controls of gold or of elixir.
    struct Resource
    {
        D_Label* label = nullptr;
        D_Image* icon = nullptr;
        D_Label* maxLabel = nullptr;
        D_Image* bar = nullptr;
        D_Canvas* canvas = nullptr;
        int step = 0; // 0 while no count-up runs
        const char* tick = "";
    };

    static void _setBar(const Resource& resource, int amount, int maximum);

    Resource m_money{.tick = "money count-up"};
    Resource m_crystal{.tick = "elixir count-up"};

private:
    void _showAmount(Resource& resource, int amount, int maximum, bool animate);
    void _countUp(Resource& resource, int amount, int maximum);
};
