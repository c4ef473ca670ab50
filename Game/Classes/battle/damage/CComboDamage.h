// Several damages that fly as one. On arrival each takes the combo's parameters and joins the victim's list.
#pragma once

#include "battle/damage/CDamage.h"

#include <memory>
#include <vector>

class CComboDamage final : public CDamage
{
public:
    // Starts with its own events and rage off; those of its children are their own.
    CComboDamage();

    void addChildDamage(std::unique_ptr<CDamage> child);

protected:
    void doCalculateDamage() override { setCalDamageValue(0); }
    void onTriggered() override;

private:
    std::vector<std::unique_ptr<CDamage>> m_children;
};
