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

    template <class... Damages>
    static std::unique_ptr<CComboDamage> of(std::unique_ptr<Damages>... children)
    {
        auto combo = std::make_unique<CComboDamage>();
        (combo->addChildDamage(std::move(children)), ...);
        return combo;
    }

    // Null is ignored.
    void addChildDamage(std::unique_ptr<CDamage> child);
    // Lets the combo itself raise events and rage too, on top of its children.
    void enableOwnEvents();

protected:
    void doCalculateDamage() override { setCalDamageValue(0); }
    void onTriggered() override;

private:
    std::vector<std::unique_ptr<CDamage>> m_children;
};
