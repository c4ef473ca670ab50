// What the strategic house and the trap workshop share. Each runs one research at a time, which gems can finish.
#pragma once

#include "data/TableTypes.h"

#include <functional>

class Widget;

struct RunningResearch
{
    // Of StrategicHousMgr or TrapScienceManager.
    template <class Manager>
    static RunningResearch of()
    {
        const Manager& manager = *Manager::singleton();
        return {.id = manager.getCurUpgradeSkillID(), .doneAt = manager.getUpgradeDone()};
    }

    bool isOf(int wantedId) const { return id > 0 && id == wantedId; }
    // Whether it has to end before that one can start.
    bool blocks(int wantedId) const { return id != 0 && id != wantedId; }
    int secondsLeft() const;
    int finishPrice() const;

    void showFinishPrice(const Widget& label) const;
    void showCountdown(const Widget& label) const;
    // Asks for the gems. A player who agrees but has too few is sent to the gem page.
    void offerToFinish(const std::function<void()>& requestFinish) const;

    int id = 0;     // 0 for none.
    int doneAt = 0; // In citySeconds.
};

struct ResearchStart
{
    // Starts at once when nothing is in the way. Otherwise one box asks for the gems that buy what is missing of the
    // cost and finish the running research.
    void offer() const;

    int id = 0;
    NumberValue cost; // Currency, amount.
    RunningResearch running;
    // The box's text when both are in the way.
    const char* finishAndBuyKey = "";

    std::function<void()> finishRunning;
    // When finishing the running research opens a box of its own, which counts its own gems, the start counts only
    // the gems that buy what is missing.
    bool finishCountsItsOwnGems = false;
    std::function<void()> start;
    // Before the gem page opens.
    std::function<void()> onShortOfGems;
};
