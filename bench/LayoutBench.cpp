/*
 * Measures how long it takes to build a node tree from a layout and to release it again. The
 * layout is written to scratch content and read once before the clock starts. Each round then
 * reads it again, and the mean over the rounds is published as one figure.
 */
#include "Figures.h"

#include "Engine/base/Object.h"
#include "Engine/io/Files.h"
#include "Engine/layout/LayoutReader.h"
#include "support/ScratchContent.h"

#include <chrono>

using namespace engine;

namespace
{

// 100 nodes, not counting the letters of the labels: a root and 11 rows of 9.
constexpr const char* kLayout = R"(<layout>
  <CCLayer>
    <repeat var="row" from="1" to="11">
      <CCNode name="row$row" size="600,60" pos="200,$row*60">
        <card style="fill"/>
        <label name="title$row" text="Gold mine" pos="100,50%"/>
        <label name="count$row" text="1200" pos="250,50%"/>
        <repeat var="i" from="1" to="5"><CCSprite id="star$i" frame="ui/kit/badge.png" pos="300+$i*40,50%"/></repeat>
      </CCNode>
    </repeat>
  </CCLayer>
  <timeline name="pulse" next="pulse" autoplay="true"><track node="star1" scale="0:1; 0.5:1.2; 1:1"/></timeline>
</layout>)";

// The time includes taking the tree down again.
void instantiateLayout(benchmark::State& state)
{
    const ScratchContent content;
    Files::setSearchPaths({"", "resource/"});
    content.write("bench.ccbi", kLayout);
    // This read stays outside the clock, so that whatever is kept from a first read is not charged
    // to the rounds. A layout that cannot be read marks the run as an error.
    if (!LayoutReader().read("bench.ccbi"))
        state.SkipWithError("the layout cannot be read");

    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] const auto round : state)
    {
        benchmark::DoNotOptimize(LayoutReader().read("bench.ccbi"));
        // Without this, the autoreleased objects of every round would pile up until after the
        // clock had stopped.
        drainAutoreleasePool();
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    reportFigure(state, "layout_100_nodes_instantiate", elapsed.count() / state.iterations(), "ms");
}

} // namespace

BENCHMARK(instantiateLayout);
