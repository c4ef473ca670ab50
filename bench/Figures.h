// How a benchmark publishes its results: the runner prints one "name value unit" line per figure and nothing else.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

inline void reportFigure(benchmark::State& state, const std::string& name, double value, const std::string& unit)
{
    state.counters[name + ' ' + unit] = value;
}
