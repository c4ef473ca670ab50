// The effects that the hero screens lay over a holder node: a hero's growth on its tile, and an upgrade's success.
#pragma once

namespace engine
{
class Node;
class TimelinePlayer;
} // namespace engine

namespace hero_effects
{
// The timeline that every one of these effects plays.
inline constexpr const char* kTimeline = "1";

// Reads the layout of that effect record into the holder, placed by its own anchor within the holder, and runs its
// timeline. Gives the layout's timeline player, or null when the record, the holder or the layout is missing.
engine::TimelinePlayer* addEffect(engine::Node* holder, int effectId);
} // namespace hero_effects
