/*
 * Measures two steps of reading XML apart from each other: the check of its depth and the TinyXML
 * parse. Both run over the same two inputs, the sample tables and a generated text of unended
 * references. The texts are gathered in memory before the clock starts, so reading files does not
 * count. Results are given per megabyte, which makes inputs of different sizes comparable.
 */
#include "Engine/io/Files.h"
#include "Engine/io/XmlText.h"
#include "Figures.h"
#include "support/AllTables.h"
#include "support/Paths.h"

#include <tinyxml.h>

#include <chrono>
#include <functional>
#include <set>
#include <vector>

namespace
{
constexpr double kMegabyte = 1024.0 * 1024.0;

// Every file of every table manager, read once.
std::vector<std::string> sampleTables()
{
    engine::Files::setContentRoots({sampleContentFolder()});
    engine::Files::setSearchPaths({"", "resource/"});
    // A set, so that a path named by several sources counts once towards the bytes and the time.
    std::set<std::string> paths;
    for (const TableManager& manager : allTableManagers())
    {
        for (const TableSource& source : manager.sources)
            paths.insert(source.path);
    }
    std::vector<std::string> texts;
    for (const std::string& path : paths)
    {
        // A file that cannot be read is passed over; the run is marked as an error only when no
        // text at all is left.
        if (std::optional<std::string> text = engine::Files::read(path))
            texts.push_back(std::move(*text));
    }
    return texts;
}

// A downloaded list as it would be sent to stall the depth check: every "&#" without a ';' after it.
std::vector<std::string> hostileText()
{
    std::string text = "<l><LoginServer><s><a>";
    // The text starts with 22 characters and grows by two, so it ends at exactly 4,194,304, with
    // its four elements still open.
    while (text.size() < 4 * kMegabyte)
        text += "&#";
    return {text};
}

// Milliseconds per megabyte of the texts, for the step alone.
void reportPerMegabyte(benchmark::State& state, const std::string& name, const std::vector<std::string>& texts,
                       const std::function<void(const std::string&)>& step)
{
    double bytes = 0;
    for (const std::string& text : texts)
        bytes += static_cast<double>(text.size());
    if (texts.empty() || bytes == 0)
        state.SkipWithError("no texts");

    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto iteration : state)
    {
        for (const std::string& text : texts)
            step(text);
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    // Divides by the rounds and then by the size of one round: 400 ms for 20 rounds over 2 MB
    // gives 10 ms/MB.
    reportFigure(state, name, elapsed.count() / static_cast<double>(state.iterations()) / (bytes / kMegabyte), "ms/MB");
}

void checkDepth(const std::string& text)
{
    benchmark::DoNotOptimize(engine::xmlDepth(text));
}

// The parser alone, without the check before it.
void parseOnly(const std::string& text)
{
    TiXmlDocument document;
    // The added NULs let a look a few characters past the end of the text still fall inside the
    // string. Making this copy is part of the measured time, as is taking the document down.
    document.Parse((text + std::string(4, '\0')).c_str(), nullptr, TIXML_ENCODING_UTF8);
    benchmark::DoNotOptimize(document.Error());
}

void xmlDepthOfSampleTables(benchmark::State& state)
{
    reportPerMegabyte(state, "xml_depth_check_tables", sampleTables(), checkDepth);
}

void xmlParseOfSampleTables(benchmark::State& state)
{
    reportPerMegabyte(state, "xml_parse_tables", sampleTables(), parseOnly);
}

void xmlDepthOfHostileText(benchmark::State& state)
{
    reportPerMegabyte(state, "xml_depth_check_unended_references", hostileText(), checkDepth);
}

void xmlParseOfHostileText(benchmark::State& state)
{
    reportPerMegabyte(state, "xml_parse_unended_references", hostileText(), parseOnly);
}
} // namespace

BENCHMARK(xmlDepthOfSampleTables)->Iterations(20);
BENCHMARK(xmlParseOfSampleTables)->Iterations(20);
BENCHMARK(xmlDepthOfHostileText)->Iterations(5);
BENCHMARK(xmlParseOfHostileText)->Iterations(5);
