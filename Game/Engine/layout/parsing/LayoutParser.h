// The second step of parsing a layout: gives the expanded elements their meaning, as typed properties and timelines.
#pragma once

#include "Engine/layout/Layout.h"
#include "Engine/layout/parsing/Diagnostics.h"
#include "Engine/layout/parsing/Element.h"

namespace engine
{

// `elements` are the root node and the timelines. The result is of no use once the diagnostics have failed.
Layout parseLayout(const std::vector<Element>& elements, Diagnostics& diagnostics);

} // namespace engine
