// Shaded isometric solids, drawn as SVG. World x runs down to the right, y down to the left and z up, in map cells.
#pragma once

#include "Source.h"

// Appends the solid that the element describes; false when its name is not that of a solid.
bool drawSolid(const TiXmlElement& element, TiXmlElement& svg);

// The SVG transform that moves a drawing to the element's "at", a world point; empty without one.
std::string placementOf(const TiXmlElement& element);
