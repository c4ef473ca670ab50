// Checks the tutorial script once, when it is read, for what would keep a tutorial from ever ending: a step whose
// "func" is missing or names no step function, and a step that follows states without an "End" child to end on.
// Each fault is logged and recorded as faulty content.
#pragma once

#include <set>

class TiXmlDocument;

// The ids of the tutorials that hold a fault.
std::set<int> findFaultyTutorials(const TiXmlDocument& script, const char* path);
