// A short-lived copy of a hero, made by the mirror skill. It fights with a share of the hero's numbers, casts nothing,
// never relives and does not count for the battle's end.
#pragma once

#include "battle/units/CHeroToy.h"

class CMirrorToy : public CHeroToy
{
public:
    void onEnterScence() override;

    bool isMirror() const override { return true; }
    bool isCanCastSkill() const override { return false; }
    void updateRage(int, bool) override {}
    void setLiveTime(int ms) override { m_liveTime = ms; }

    // For a copy initialised like `hero`: scales its numbers to the shares that the hero's skill names.
    void setMirrorBase(const CToy* hero) override;
    const char* getModelFile() const override;

protected:
    void onRun() override;

private:
    int m_enterTime = 0;
    int m_liveTime = 0;
};
