// The skill that surrounds its caster with copies of itself. Later casts bring the same copies back.
#pragma once

#include "battle/behaviours/skills/CSkillBaseBehavior.h"

class CSkillMirrorBehavior final : public CSkillBaseBehavior
{
private:
    void changeTarget() override;

    void createMirrors() const;
    std::unique_ptr<CToy> createMirror() const;
    void reviveMirrors() const;
    // Round and round `cells`, or the caster's own cell when there are none.
    CellPos placeFor(size_t index, const std::vector<CellPos>& cells) const;

    bool m_hasCreatedMirrors = false;
};
