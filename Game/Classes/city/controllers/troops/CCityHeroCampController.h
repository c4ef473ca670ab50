// A hero camp: the hero that is stationed there patrols around it with its soldiers. Its storage value is its number
// among the city's camps.
#pragma once

#include "city/controllers/troops/CCityBaseCampController.h"
#include "scene/models/CBuildFocusCircle.h"

class CCityNPCSoldier;
struct HeroConfig;
struct SoldierConfig;
struct SoldierConfigLV;

class CCityHeroCampController : public CCityBaseCampController
{
public:
    void onSync() override;
    void onSelect() override;
    void onUnselect() override;
    void tryMoveTo(int x, int y) override;
    void applyNewPos() override;
    void onUpgrading(int seconds, bool builderAtSite) override;
    void onUpgradeDone(bool levelUp) override;

    void onDisplayMenuBar(MenuEntries& entries) override;
    void onDisplayInfoUI(InfoRows& rows) override;
    void onDisplayUpgradeUI(UpgradeRows& rows) override;
    void showTitle() override;

    void onAttachHeroChanged(int buildIndex, int place, int heroId) override;
    void refreshNotice() { updateNotice(_heroId(), false); }
    void refreshNPC();
    void showCircle(bool show);

    // Sends the figures to gather at the cell, or as near to it as they may.
    void setFocus(int x, int y);
    // Brings a gathering point onto the map, into the camp's reach and off the ground that is never built on.
    void fixFocusPos(int& x, int& y) const;
    // The hero's figure and those of its soldiers; a builder is none of them.
    std::vector<CCityNPCSoldier*> getPatrol() const;

private:
    // What the figures show.
    struct Looks
    {
        const HeroConfig* hero = nullptr;
        int quality = 0;
        int star = 0;
        const SoldierConfig* soldier = nullptr;
        const SoldierConfigLV* soldierLevel = nullptr;
        // A new level makes the figures anew too: the badge over the hero had kept his old one until a restart.
        int level = 0;

        bool operator==(const Looks&) const = default;
    };

    bool isConcernedWith(const ClientHeroInfo& hero) const override;
    void onHeroChanged() override;

    int _heroId() const;
    CellPos _gatheringPoint() const;
    void _dismissPatrol();
    template <class Figure>
    Figure& _addFigure();
    void _addHeroFigure();

    CBuildFocusCircle m_circle;
    Looks m_shown;
    int m_shownSoldiers = 0;
};
