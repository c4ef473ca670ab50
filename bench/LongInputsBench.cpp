// The time that inputs far larger than any real one take where they are read in one pass: the tests hold how that
// time grows with the input, the figures here say what it is.
#include "Figures.h"

#include "Engine/layout/Layout.h"
#include "Engine/nodes/sprites/RenderBatchNode.h"
#include "core/SSString.h"
#include "data/TableReader.h"
#include "data/legacy/Ini.h"
#include "screens/shop/CShopHttpData.h"
#include "support/ScratchContent.h"

#include <tinyxml.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace
{
// Milliseconds a round of the work, which the preparation makes anew for each round, outside the time.
void reportMilliseconds(benchmark::State& state, const std::string& name,
                        const std::function<std::function<void()>()>& prepare)
{
    // The published figure comes from this sum alone, not from the time that the library keeps for
    // itself.
    std::chrono::duration<double, std::milli> spent{};
    for ([[maybe_unused]] auto round : state)
    {
        state.PauseTiming();
        const std::function<void()> work = prepare();
        state.ResumeTiming();
        // The clock covers the call and nothing else. The work and all that it captured are
        // destroyed at the end of the loop body, after the sum was taken, so freeing a large input
        // does not count.
        const auto start = std::chrono::steady_clock::now();
        work();
        spent += std::chrono::steady_clock::now() - start;
    }
    reportFigure(state, name, spent.count() / static_cast<double>(state.iterations()), "ms");
}

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    // Reserving the final size up front spares the regrowing of texts that run to millions of
    // characters. The count must not be negative, as it is multiplied into an unsigned size.
    text.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

void tableListOfMillions(benchmark::State& state)
{
    auto element = std::make_shared<TiXmlElement>("r");
    // The last 2 closes the list without a comma, which makes 2,000,001 numbers. The pairs below
    // end in a semicolon each, so there are exactly 2,000,000 of them.
    element->SetAttribute("numbers", (repeated("2,", 2'000'000) + "2").c_str());
    element->SetAttribute("pairs", repeated("1,2;", 2'000'000).c_str());
    reportMilliseconds(state, "table_list_2m_numbers_and_pairs", [&element] {
        return [&element] {
            // The row is made from a raw pointer, so the element has to outlive it. The element
            // belongs to the enclosing function, which returns only after the last round, and that
            // is also why capturing it by reference works.
            const TableRow row(element.get());
            benchmark::DoNotOptimize(row.singles("numbers"));
            benchmark::DoNotOptimize(row.entriesOf("pairs", 2));
        };
    });
}

void layoutOfManyProperties(benchmark::State& state)
{
    const ScratchContent content;
    Files::setSearchPaths({"", "resource/"});
    std::string styles;
    std::string names;
    for (int style = 0; style < 100; ++style)
    {
        styles += "<style id='w" + std::to_string(style) + "'";
        // Each name carries both numbers, as in int.p7_42, so no two styles share a property. The
        // one node that names all 100 styles therefore brings together 100 * 999 = 99,900
        // different properties.
        for (int property = 0; property < 999; ++property)
            styles += " int.p" + std::to_string(property) + "_" + std::to_string(style) + "='1'";
        styles += "/>";
        names += " w" + std::to_string(style);
    }
    const std::string layout = "<layout>" + styles + "<CCNode style='" + names + "'/></layout>";
    int files = 0;
    // A file each round, as parsed layouts are kept.
    reportMilliseconds(state, "layout_100_styles_of_999_properties", [&] {
        const std::string path = "wide" + std::to_string(++files) + ".ccbi";
        content.write(path, layout);
        // The path is captured by value because it is a local of the preparation, which has
        // already returned when the work runs.
        return [path] { benchmark::DoNotOptimize(Layout::load(path)); };
    });
}

void spritesLeavingTheirBatch(benchmark::State& state)
{
    const Ref<RenderBatchNode> batch = makeRef<RenderBatchNode>();
    reportMilliseconds(state, "sprites_200k_leave_their_batch", [&batch] {
        // A std::function may copy its callable. Copying the vector itself would add a second
        // reference to each sprite, and the resets below would then release nothing; copies of the
        // shared pointer leave the sprites' counts alone.
        auto shadows = std::make_shared<std::vector<Ref<BatchedSprite>>>();
        for (int i = 0; i < 200'000; ++i)
        {
            shadows->push_back(makeRef<BatchedSprite>());
            shadows->back()->setRenderBatch(batch);
        }
        return [shadows] {
            for (Ref<BatchedSprite>& shadow : *shadows)
                shadow.reset();
        };
    });
}

void iniOfLinesWithoutAStop(benchmark::State& state)
{
    const ScratchFolder folder;
    // The key stands behind 1,048,576 bare line feeds, so the lookup has to get past them all.
    // Only the section's line and the key's line end in a carriage return and a line feed.
    const std::string path = folder.write("lines.ini", "[a]\r\n" + std::string(1 << 20, '\n') + "k=5\r\n");
    reportMilliseconds(state, "ini_1mb_of_lines_without_a_stop_lookup", [&path] {
        return [&path] {
            Ini ini;
            ini.Open(path.c_str());
            benchmark::DoNotOptimize(ini.ReadInt("a", "k"));
        };
    });
}

void priceTextOfMillionsOfEntries(benchmark::State& state)
{
    // The wanted currency comes last, after 1,900,000 entries that have no colon, so finding it
    // means going through the whole text.
    const std::string reply = R"([{"pc_id":"1", "pcc_price_cfg":"EUR:2|)" + repeated("a|", 1'900'000) + "USD:3\"}]";
    reportMilliseconds(state, "price_text_1.9m_entries", [&reply] {
        return [&reply] { benchmark::DoNotOptimize(CShopHttpData::parseList(reply, "USD")); };
    });
}

void textOfOpenBraces(benchmark::State& state)
{
    // The first closing brace comes after 500,000 characters. A search for it that began again at
    // each open brace would walk the rest of that stretch 250,000 times.
    const std::string pattern = repeated("{9", 250'000) + "}{1}";
    reportMilliseconds(state, "text_format_250k_open_braces",
                       [&pattern] { return [&pattern] { benchmark::DoNotOptimize(SSString(pattern).format("x")); }; });
}
} // namespace

// The number of rounds is fixed because the library would otherwise choose it from the timed part,
// which leaves out the costly preparation.
BENCHMARK(tableListOfMillions)->Iterations(3);
BENCHMARK(layoutOfManyProperties)->Iterations(3);
BENCHMARK(spritesLeavingTheirBatch)->Iterations(3);
BENCHMARK(iniOfLinesWithoutAStop)->Iterations(3);
BENCHMARK(priceTextOfMillionsOfEntries)->Iterations(3);
BENCHMARK(textOfOpenBraces)->Iterations(3);
