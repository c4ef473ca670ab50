// A hero's order to the soldiers of its troop. The hero's AI owns it and makes it by the id of the tactic's level row.
#pragma once

#include <vector>

class CToy;

class CTratic
{
public:
    virtual ~CTratic() = default;

    void setHost(CToy* host) { m_host = host; }
    void excute();
    // Plays the tactic's effect and sound on the hero.
    void doEffect() const;

protected:
    virtual void doOnEnter() {}
    virtual void doOnExcute() = 0;

    std::vector<CToy*> livingTroop() const;

    CToy* m_host = nullptr;
    CToy* m_target = nullptr;

private:
    void enter();
};

// Gives the troop the tactic's buff.
class CTraticBuff final : public CTratic
{
private:
    void doOnExcute() override;
};

// Turns the troop on the hero's own target.
class CTraticfocus : public CTratic
{
private:
    void doOnEnter() override { changerTarget(); }
    void doOnExcute() override;
    virtual void changerTarget() {}
};

// Turns the troop on the nearest enemy hero that it can hit.
class CTraticfocusToHero final : public CTraticfocus
{
private:
    void changerTarget() override;
};

// Turns the troop on the nearest enemy tower.
class CTraticfocusToTower final : public CTraticfocus
{
private:
    void changerTarget() override;
};
