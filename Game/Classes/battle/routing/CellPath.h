// The cells that a unit has still to walk, the next one first.
#pragma once

#include "core/CellPos.h"

#include <deque>

using CellPath = std::deque<CellPos>;
