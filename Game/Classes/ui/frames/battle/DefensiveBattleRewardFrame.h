// The older reward frame after a defensive battle, on layout "DefensiveBattleReward.xml": three boxes face down and
// a count-down of 10.5 s. The player turns one box over, or one is turned at random when time runs out; the other
// two then show what they held, and a turned box can be turned back. Closing starts the next battle on the watch
// frame. Nothing in the game makes one, so g_pDefensiveBattleRewardFrame stays null there.
#pragma once

#include "ui/frames/FormBase.h"

#include <array>
#include <set>

class D_Canvas;
class D_Label;

class DefensiveBattleRewardFrame : public FormBase
{
public:
    static constexpr int kBoxes = 3;
    static constexpr float kCountDownSeconds = 10.5f;
    static constexpr float kFlipSeconds = 0.15f;

    DefensiveBattleRewardFrame();
    ~DefensiveBattleRewardFrame() override;

    void Close() override;
    void Update(float seconds) override;
    void ShowCountDown();
    void UnShowCountDown();
    // Boxes 0 to 2; other numbers do nothing.
    void SelectRewardBox(int box);
    void SelectRewardBoxDone(int box);

    float GetCountDown() const { return m_countDown; }
    const std::set<int>& GetChosenBoxes() const { return m_chosen; }

    void _clickEvt(D_Control* control);
    void _clickEvt1(D_Control* control);
    void _listItemRotationEndEvt(engine::Node* node);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    // Turns a face edge-on, then shows the other face of its slot.
    void _flip(D_Control* face);

    float m_countDown = 0;
    std::set<int> m_chosen;
    D_Label* m_pCountDownLabel = nullptr;
    D_Canvas* m_pRewardCanvas = nullptr;
    std::array<D_Canvas*, kBoxes> m_slots{};
    std::array<D_Canvas*, kBoxes> m_boxes{};
};

// Null unless a DefensiveBattleRewardFrame has been made.
inline DefensiveBattleRewardFrame* g_pDefensiveBattleRewardFrame = nullptr;
