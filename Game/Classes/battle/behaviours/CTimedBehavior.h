// What all behaviours share: the unit they act for and the battle time at which they were entered.
#pragma once

#include "battle/behaviours/IBehavior.h"

class CAIBase;
class CToyManager;

class CTimedBehavior : public IBehavior
{
public:
    void setHost(CToy* host) override { m_host = host; }
    void onEnter() override { restartTimer(); }
    void onExit() override {}

protected:
    void restartTimer();
    // Battle milliseconds since the timer was restarted.
    int elapsed() const;
    // False without a host.
    bool hasLasted(int ms) const { return m_host && elapsed() >= ms; }

    // These need a host that has an AI and stands in a world, as the host of a running behaviour does.
    CAIBase& ai() const;
    CToyManager& world() const;

    // Switches the host's model, if it has one, to an animation.
    void playFace(const char* face) const;

    CToy* m_host = nullptr;

private:
    int now() const;

    int m_enterTime = 0;
};
