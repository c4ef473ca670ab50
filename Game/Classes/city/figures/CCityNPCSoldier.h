// The figures that patrol around the gathering point of a camp: its hero and the hero's soldiers.
#pragma once

#include "city/figures/CCityNPC.h"

struct HeroConfig;
struct SoldierConfig;
struct SoldierConfigLV;

class CCityNPCSoldier : public CCityNPC
{
public:
    using ArrivalEvent = void (*)(CCityNPCSoldier*);

    using CCityNPC::CCityNPC;

    // Set the focus first: the figure appears near it.
    void init(const SoldierConfig* soldier, const SoldierConfigLV* level);
    // The focus is the cell that it patrols around.
    virtual void setFocus(int x, int y);
    // Moves the focus, and soon walks there.
    void goFocus(int x, int y);
    // Walks to another point near the focus.
    virtual void go();
    // A random free point near the focus, or else the last one.
    RCalc_Vector getPositionByFocus() const;
    void setOnTargetArrivedEvent(ArrivalEvent event) { m_onArrival = event; }

    void onTargetArrived() override;
    void onIdle() override;

protected:
    void setPatrol(CellPos focus, int radius);
    // The speed is as the tables give it.
    void appearNearFocus(int moveSpeed);

private:
    void _rest(uint32_t milliseconds);

    CellPos m_focus = kNoCell;
    int m_patrolRadius = 0; // Cells
    RCalc_Vector m_patrolPoint;
    uint32_t m_restStartMs = 0;
    uint32_t m_restMs = 0;
    bool m_moving = false;
    bool m_goAfterRest = false;
    ArrivalEvent m_onArrival = nullptr;
};

class CCityNPCHero : public CCityNPCSoldier
{
public:
    using CCityNPCSoldier::CCityNPCSoldier;

    // Does nothing for the hero that it shows already.
    void init(const HeroConfig* hero, int quality, int star, eSceneType scene);
    void setFocus(int x, int y) override;

private:
    const HeroConfig* m_hero = nullptr;
};
