// The tiles that show an area and a venue on the world map. Each is a child of the node that it is made on.
#pragma once

#include "Engine/nodes/Node.h"

struct OrbitArea;
struct OrbitVenue;

class OrbitAreaCell : public engine::Node
{
public:
    static OrbitAreaCell* createCell(engine::Node* parent, OrbitArea* area);
    void refreshArea();
};

class OrbitVenueCell : public engine::Node
{
public:
    static OrbitVenueCell* createCell(engine::Node* parent, OrbitVenue* venue);
    void refreshVenue();
};
