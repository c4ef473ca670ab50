// What time and resources cost in gems. The server charges by the same formulas.
#pragma once

namespace gem_price
{
// Of skipping what is left of a construction or research, and of a training.
int ofTimer(int seconds);
int ofTraining(int seconds);
// Of an amount of gold or elixir, for a player whose stores hold `capacity` of it.
int ofResource(int amount, int capacity);
} // namespace gem_price
