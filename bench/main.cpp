/*
 * Runs one game life when given its option and an argument, and otherwise the registered
 * benchmarks, whose counters go to standard output while a run's error goes to standard error and
 * makes the exit code 1.
 */
#include "GameLife.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// Prints the counters that reportFigure set, whose keys are "name unit".
class FigureReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            if (run.error_occurred)
            {
                std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
                m_failed = true;
            }
            for (const auto& [key, counter] : run.counters)
            {
                // Splits at the first space: "load ms" gives "load" and "ms". Without a space,
                // npos + 1 wraps to 0 and the whole key prints twice.
                const size_t space = key.find(' ');
                std::printf("%s %.4g %s\n", key.substr(0, space).c_str(), counter.value, key.substr(space + 1).c_str());
            }
        }
    }

    bool failed() const { return m_failed; }

private:
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv)
{
    // Comes before Initialize, which takes its own flags out of argv.
    if (argc == 3 && std::string(argv[1]) == kGameLifeOption)
        return runGameLife(argv[2]);
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.failed() ? 1 : 0;
}
