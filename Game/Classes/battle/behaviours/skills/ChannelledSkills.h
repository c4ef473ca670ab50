// The skills that fire three times, a chant apart.
#pragma once

#include "battle/behaviours/skills/CSkillBaseBehavior.h"

// Three plain hits.
class CSkillContinuationBehavior : public CSkillBaseBehavior
{
public:
    void onEnter() override;
    void run() override;
    void onExit() override;

private:
    std::unique_ptr<CDamage> doCreateDamage() override;

    int m_firings = 0;
};

// Three blasts that follow the target.
class CSkillContinuationAreaBehavior final : public CSkillContinuationBehavior
{
private:
    std::unique_ptr<CDamage> doCreateDamage() override;
};
