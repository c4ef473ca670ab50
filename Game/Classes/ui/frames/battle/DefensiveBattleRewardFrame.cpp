/*
 * Runs the choice between three face-down reward boxes against a count-down. A release on a box
 * and a run-out clock both go through SelectRewardBox to SelectRewardBoxDone, which records the
 * box in m_chosen, stops the clock on the first choice and turns the box over. A turn is two
 * animations joined by _listItemRotationEndEvt, which swaps the visible face of the slot. A filled
 * m_chosen keeps the clock from choosing as well, so it is emptied for each new count-down.
 */
#include "ui/frames/battle/DefensiveBattleRewardFrame.h"

#include "Engine/actions/Actions.h"
#include "ui/controls/D_Label.h"
#include "ui/frames/FrameBinding.h"
#include "ui/frames/battle/DefendsiveBattleWatchFrame.h"

#include <cstdint>
#include <cstdlib>

namespace act = engine::act;

namespace
{

constexpr const char* kBoxName = "CanvasBox";
constexpr const char* kRewardName = "CanvasReward";

} // namespace

DefensiveBattleRewardFrame::DefensiveBattleRewardFrame() : FormBase("DefensiveBattleReward.xml")
{
    m_center = true;
    m_mutex = true;
}

DefensiveBattleRewardFrame::~DefensiveBattleRewardFrame()
{
    // Cleared only when it still points here, so that destroying one frame does not drop the
    // pointer to another.
    if (g_pDefensiveBattleRewardFrame == this)
        g_pDefensiveBattleRewardFrame = nullptr;
}

void DefensiveBattleRewardFrame::_initUI()
{
    FormBase::_initUI();
    FrameBinding binding(m_pFrame.get());
    m_pTitleLabel = binding.find<D_Label>("TitleLabel");
    m_pRewardCanvas = binding.find<D_Canvas>("RewardMainCanvas");
    m_pCountDownLabel = binding.find<D_Label>("LabelCountDownNum", m_pRewardCanvas);
    for (int box = 0; box < kBoxes; ++box)
    {
        // The layout numbers its slots from 1, so box 0 sits in CanvasBox_1.
        m_slots[box] = binding.find<D_Canvas>("CanvasBox_" + std::to_string(box + 1), m_pRewardCanvas);
        m_boxes[box] = binding.find<D_Canvas>(kBoxName, m_slots[box]);
        // _clickEvt reads the box number back from this tag; the reward face needs none, as it is
        // only turned back.
        frame::setTag(m_boxes[box], box);
        frame::onRelease(m_boxes[box], this, &DefensiveBattleRewardFrame::_clickEvt);
        frame::onRelease(binding.find(kRewardName, m_slots[box]), this, &DefensiveBattleRewardFrame::_clickEvt);
    }
}

void DefensiveBattleRewardFrame::_setText()
{
    FormBase::_setText();
    SetTitle("Congratulations clearance");
    frame::setText(frame::find(m_pRewardCanvas, "LabelCountDown"), "CountDown:");
    frame::setText(frame::find(m_pRewardCanvas, "LabelTip"), "Tip:1234567");
}

void DefensiveBattleRewardFrame::_initData()
{
    for (int box = 0; box < kBoxes; ++box)
    {
        frame::setVisible(m_boxes[box], true);
        frame::setVisible(frame::find(m_boxes[box], "LabelCreditNum"), false);
        frame::setVisible(frame::find(m_boxes[box], "CreditImg"), false);
        frame::setVisible(frame::find(m_slots[box], kRewardName), false);
    }
    ShowCountDown();
}

void DefensiveBattleRewardFrame::ShowCountDown()
{
    m_countDown = kCountDownSeconds;
    frame::setVisible(frame::find(m_pRewardCanvas, "LabelCountDown"), true);
    frame::setVisible(m_pCountDownLabel, true);
    // A step of 0 takes no time off and only writes the first text, 10.5 shown as "10s".
    Update(0);
    m_chosen.clear();
}

void DefensiveBattleRewardFrame::UnShowCountDown()
{
    m_countDown = 0;
    frame::setVisible(frame::find(m_pRewardCanvas, "LabelCountDown"), false);
    frame::setVisible(m_pCountDownLabel, false);
}

void DefensiveBattleRewardFrame::Update(float seconds)
{
    // Once the clock has stopped m_countDown is 0, so later calls land here again; the filled
    // m_chosen then prevents a random choice.
    if (m_countDown <= seconds)
    {
        if (m_chosen.empty())
            SelectRewardBox(static_cast<int>(lrand48() % kBoxes));
        UnShowCountDown();
        return;
    }
    m_countDown -= seconds;
    const int whole = static_cast<int>(m_countDown);
    // Fractions are cut off: 75.5 gives "1m 15s", exactly 60 gives "60s", and the last second
    // reads "0s".
    frame::setText(m_pCountDownLabel, m_countDown > 60
                                          ? std::to_string(whole / 60) + "m " + std::to_string(whole % 60) + "s"
                                          : std::to_string(whole) + "s");
}

void DefensiveBattleRewardFrame::SelectRewardBox(int box)
{
    // The box number is read as an unsigned 16-bit number, so negative ones are out of range too.
    if (static_cast<std::uint16_t>(box) < kBoxes)
        SelectRewardBoxDone(static_cast<std::uint16_t>(box));
}

void DefensiveBattleRewardFrame::SelectRewardBoxDone(int box)
{
    m_chosen.insert(box);
    // The set holds a box once, so the size stays 1 when the first box is turned again. A second
    // box is only turned, since the credits already show.
    if (m_chosen.size() == 1)
    {
        UnShowCountDown();
        for (int other = 0; other < kBoxes; ++other)
        {
            if (other == box)
                continue;
            frame::setVisible(frame::find(m_boxes[other], "LabelCreditNum"), true);
            frame::setVisible(frame::find(m_boxes[other], "CreditImg"), true);
        }
    }
    _flip(m_boxes[box]);
}

void DefensiveBattleRewardFrame::_clickEvt(D_Control* control)
{
    if (control->GetName() == kBoxName)
        SelectRewardBox(control->getTag());
    else if (control->GetName() == kRewardName)
        _flip(control);
}

void DefensiveBattleRewardFrame::_clickEvt1(D_Control* control)
{
    if (control->GetName() != kRewardName)
        return;
    control->setVisible(false);
    frame::setVisible(frame::find(control->GetCanvas(), kBoxName), true);
}

void DefensiveBattleRewardFrame::_flip(D_Control* face)
{
    if (!face)
        return;
    // The face narrows to nothing before the callback swaps it. The lambda holds this, so the
    // frame has to outlive the action.
    face->runAction(act::sequence({act::scaleTo(kFlipSeconds, 0, 1),
                                   act::callWithNode([this](engine::Node* node) { _listItemRotationEndEvt(node); })}));
}

void DefensiveBattleRewardFrame::_listItemRotationEndEvt(engine::Node* node)
{
    auto* face = dynamic_cast<D_Control*>(node);
    if (!face)
        return;
    face->setVisible(false);
    face->setScaleX(1);
    const char* other = face->GetName() == kBoxName ? kRewardName : face->GetName() == kRewardName ? kBoxName : nullptr;
    D_Control* back = other ? frame::find(face->GetCanvas(), other) : nullptr;
    if (!back)
        return;
    // The other face starts edge-on and widens, so a whole turn takes 0.15 + 0.15 = 0.3 s.
    back->setScaleX(0);
    back->runAction(act::scaleTo(kFlipSeconds, 1, 1));
    back->setVisible(true);
}

void DefensiveBattleRewardFrame::Close()
{
    FormBase::Close();
    if (g_pDefendsiveBattleWatchFrame)
        g_pDefendsiveBattleWatchFrame->StartNextBattle();
}
