// The AI of a trap: it waits unseen for an attacker to come close, runs its attack behaviour once and switches off.
#pragma once

#include "battle/ai/CAIBase.h"

class DefenseTrapAI final : public CAIBase
{
public:
    void doRethink() override {}
    void attack() override;
    void onAttackOver() override;
    void doAddTarget(CToy* unit) override;
    void doRemoveTarget(CToy* unit) override;

private:
    void doOnActivateChange() override;
    bool isInActive(const CToy* unit) const;
};
