/*
 * Measures a full load of the sample content's tables: every table manager loads afresh in each
 * round, and the mean time of a round is published.
 */
#include "Engine/io/Files.h"
#include "Figures.h"
#include "support/AllTables.h"
#include "support/Paths.h"

#include <chrono>

namespace
{
void loadAllSampleTables(benchmark::State& state)
{
    // The roots and search paths are set before the clock starts, ahead of the first load.
    engine::Files::setContentRoots({sampleContentFolder()});
    engine::Files::setSearchPaths({"", "resource/"});

    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto iteration : state)
    {
        for (const TableManager& manager : allTableManagers())
            manager.loadAfresh();
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    reportFigure(state, "load_all_tables", elapsed.count() / static_cast<double>(state.iterations()), "ms");
}
} // namespace

BENCHMARK(loadAllSampleTables)->Iterations(20);
