// Turns the <timeline> elements of a layout into its list of timelines, their cues, and the tracks of its nodes.
#pragma once

#include "Engine/layout/Layout.h"
#include "Engine/layout/parsing/Diagnostics.h"
#include "Engine/layout/parsing/Element.h"

namespace engine
{

// The layout must have its nodes already.
void parseTimelines(const std::vector<const Element*>& allElements, Layout& layout, Diagnostics& diagnostics);

} // namespace engine
