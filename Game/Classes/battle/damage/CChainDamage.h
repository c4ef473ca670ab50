// A hit that jumps from unit to unit. Each link hurts its own victim and sends a new link on to the next in the queue.
#pragma once

#include "battle/damage/CDamage.h"

#include <deque>

class CChainDamage : public CDamage
{
public:
    CChainDamage();

    // The units to jump to after the first victim.
    void setQueue(std::deque<CToy*> queue) { m_queue = std::move(queue); }
    // The chain goes on when the unit that it is flying to dies.
    bool doStillTriggerAfterDead() const override { return true; }

protected:
    void doCalculateDamage() override { setCalDamageValue(0); }
    void doThreaten() override {}
    void onTriggered() override;

    // The hit on this link's victim.
    virtual std::unique_ptr<CDamage> createDamage() const;
    // An unfilled link of the same kind.
    virtual std::unique_ptr<CChainDamage> createDamageMyself() const;

private:
    void hurtTargets();
    void linkToNextTarget();
    CToy* takeNextLiving();

    std::deque<CToy*> m_queue;
};

// A chain that heals its owner when it reaches it.
class CReturnChainDamage final : public CChainDamage
{
public:
    CReturnChainDamage() = default;
    explicit CReturnChainDamage(int healMultiple) : m_healMultiple(healMultiple) {}
    // How many times its single heal the owner takes back.
    void setHurtNum(int healMultiple) { m_healMultiple = healMultiple; }

private:
    std::unique_ptr<CDamage> createDamage() const override;
    std::unique_ptr<CChainDamage> createDamageMyself() const override;

    int m_healMultiple = 0;
};

// A chain that leaves a buff on each victim.
class CCombomChainDamage final : public CChainDamage
{
public:
    CCombomChainDamage() = default;
    explicit CCombomChainDamage(int buffId) : m_buffId(buffId) {}
    void setBuffId(int buffId) { m_buffId = buffId; }

private:
    std::unique_ptr<CDamage> createDamage() const override;
    std::unique_ptr<CChainDamage> createDamageMyself() const override;

    int m_buffId = 0;
};
