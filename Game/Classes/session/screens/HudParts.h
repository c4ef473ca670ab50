// What the screens of raids, replays and the arena show alike.
#pragma once

#include "ui/layout/UIMembers.h"

inline constexpr const char* kDefaultTimeline = "Default Timeline";

// As "2m 15s", or as "15s" under a minute.
void showTimeLeft(const Widget& label, int seconds);

// Gives the frame the look of the hero's type and the holder, if there is one, the stars of its quality.
void showHeroQuality(const Widget& frame, int quality, int heroType, const Widget& starHolder = {});

// For a bar whose fill is scaled from its left end. A maximum of 0 or less empties it.
void scaleBar(const Widget& fill, float value, float maximum);

// Reads a layout and adds it to the holder, at its origin. The result is its root.
Widget addLayoutTo(const Widget& holder, const std::string& path,
                   const std::function<void(UIMembers&)>& bind = nullptr);
// Runs a timeline of the layout with that root, if both exist.
void playTimeline(const Widget& root, std::string_view name);

// The answer to the tutorial's question for a cell of a list: the cell, the holder, and the one's centre in the other.
void pointAtCell(engine::Node& cell, engine::Node& holder, engine::Node*& node, engine::Node*& parent, float& x,
                 float& y);
