// The tiles over the world map's areas and venues. OrbitMapManager makes them on the map's nodes, keeps them in its
// records and redraws them on every change; each is a child of the node that it is made on.
#pragma once

#include "ui/layout/WithLayout.h"

struct OrbitArea;
struct OrbitVenue;

// Over a locked area: its clouds, and how far it is from being unlocked. It goes when the area unlocks.
class OrbitAreaCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_area_cell.ccbi";

    explicit OrbitAreaCell(OrbitArea* area) : m_pArea(area) {}

    // Autoreleased, or null when the layout cannot be read.
    static OrbitAreaCell* createCell(engine::Node* parent, OrbitArea* area);
    void refreshArea();
    void clkArea();

private:
    bool _init(engine::Node* parent);
    void _refreshCloud(bool enabled, const char* cloud);

    OrbitArea* m_pArea;
};

// On a venue's button: a stage, a boss point or another player's holding, by the venue's state.
class OrbitVenueCell : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_venue_cell_event.ccbi";

    explicit OrbitVenueCell(OrbitVenue* venue) : m_pVenue(venue) {}

    // Autoreleased, or null when the layout cannot be read.
    static OrbitVenueCell* createCell(engine::Node* parent, OrbitVenue* venue);
    void refreshVenue();
    // What a tap on the venue opens.
    void clkVenue();

private:
    bool _init(engine::Node* parent);
    void _showLocked();
    void _showStage();
    void _showIdle();
    void _showHeld();
    // The stage's name, level and the area's power. False without the stage.
    bool _showStageTexts(bool withLevel);
    void _showBossPortrait(int zOrder, const char* background);

    OrbitVenue* m_pVenue;
};
