// A piece of wall. It blocks no route outright, but makes crossing it cost in proportion to its remaining HP.
#pragma once

#include "battle/units/buildings/CBuilding.h"

class CWall : public CBuilding
{
public:
    void onEnterScence() override;

    TOY_CLASS_TYPE getClass() const override { return TOY_CLASS_TYPE::Wall; }
    bool isWall() const override { return true; }

    // The route weight of its cells.
    int getWeights() const;

protected:
    void onHpChange(int oldHp) override;
    void onAddEnemy(CToy* enemy) override;
    const Rangle& getTargetRangle() const override { return getBuildRangle(); }
    int getAckPointCount(int sideLength, int distance) const override;

private:
    void resetWeight() const;

    bool m_entered = false;
    float m_weightRate = 1.0f;
};
