// What it costs to make a team ready for battle, and the refills that precede the battle when the player has asked for
// them to be automatic.
#pragma once

#include <functional>

struct RefillCost
{
    int payType = 0; // An E_PayInfoType.
    int amount = 0;
    int available = 0; // What the player has for it.

    int shortfall() const { return amount > available ? amount - available : 0; }
};

class SquadRefill
{
public:
    // Prices the team's missing soldiers and the wear of the equipped strategy skills, as they are now. Where both are
    // paid alike, the soldiers come first, even if they are not going to be refilled.
    explicit SquadRefill(int teamId);

    const RefillCost& soldiers() const { return m_soldiers; }
    const RefillCost& skills() const { return m_skills; }

    // Sends the automatic refills that the player can pay, and offers gems for the others. Unless the player backs out
    // of that offer, `start` is called after the last refill has been sent.
    void refillThen(const std::function<void()>& start) const;

private:
    struct Order
    {
        bool soldiers = false;
        bool skills = false;
    };

    void _priceSoldiers();
    void _priceSkills();
    void _send(Order order) const;
    bool _offerGems(Order order, const std::function<void()>& start) const;

    int m_teamId;
    RefillCost m_soldiers;
    RefillCost m_skills;
};
