// Every input that once found a fault is fed again to the entry of its target, in the normal build: one test each,
// named after its target and its file. So is a document nested far deeper than any file, to every reader of XML.
#include "Entries.h"
#include "support/DeepXml.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

class Regression : public testing::Test
{
public:
    Regression(const fuzz::Target& target, fs::path input) : m_target(target), m_input(std::move(input)) {}

    void TestBody() override
    {
        std::ostringstream bytes;
        bytes << std::ifstream(m_input, std::ios::binary).rdbuf();
        m_target.entry(bytes.str());
    }

private:
    const fuzz::Target& m_target;
    fs::path m_input;
};

// A fuzzer's inputs are too short to nest that deep. Each choice of reader that the first bytes make is fed in turn,
// in one child process.
class FarTooDeep : public testing::Test
{
public:
    // Choices that the first byte makes, and those of the second, which only tables make; more than the target has.
    FarTooDeep(const fuzz::Target& target, int firstChoices, int secondChoices)
        : m_target(target), m_firstChoices(firstChoices), m_secondChoices(secondChoices)
    {
    }

    void TestBody() override
    {
        expectReadingInAChild([this] {
            for (int first = 0; first < std::max(m_firstChoices, 1); ++first)
            {
                for (int second = 0; second < std::max(m_secondChoices, 1); ++second)
                {
                    std::string choice;
                    if (m_firstChoices > 0)
                        choice += static_cast<char>(first);
                    if (m_secondChoices > 0)
                        choice += static_cast<char>(second);
                    m_target.entry(choice + farTooDeepXml());
                }
            }
        });
    }

private:
    const fuzz::Target& m_target;
    int m_firstChoices;
    int m_secondChoices;
};

struct DeepReading
{
    std::string_view target;
    int firstChoices;
    int secondChoices;
};

constexpr DeepReading kDeepReadings[] = {
    {"service_replies", 9, 0}, {"layouts", 0, 0}, {"tables", 48, 4},  {"frame_files", 0, 0},
    {"nodes", 24, 0},          {"maps", 4, 0},    {"tutorial", 0, 0}, {"sprites", 4, 0},
};

std::vector<fs::path> inputsOf(const fuzz::Target& target)
{
    std::vector<fs::path> inputs;
    std::error_code error;
    for (fs::directory_iterator entry(sourceFolder() + "fuzz/regressions/" + target.name, error), end;
         !error && entry != end; entry.increment(error))
        inputs.push_back(entry->path());
    std::ranges::sort(inputs);
    return inputs;
}
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    for (const fuzz::Target& target : fuzz::targets())
    {
        for (const fs::path& input : inputsOf(target))
        {
            // A dash in a filter begins the tests left out, so ctest's filter for a name with one would run nothing.
            std::string name = std::string(target.name) + '/' + input.filename().string();
            std::ranges::replace(name, '-', '_');
            testing::RegisterTest("FuzzRegressions", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                  [&target, input]() -> testing::Test* { return new Regression(target, input); });
        }
        for (const DeepReading& reading : kDeepReadings)
        {
            if (reading.target != target.name)
                continue;
            const std::string name = std::string(target.name) + "/far_too_deep";
            testing::RegisterTest("FuzzRegressions", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                  [&target, reading]() -> testing::Test* {
                                      return new FarTooDeep(target, reading.firstChoices, reading.secondChoices);
                                  });
        }
    }
    return RUN_ALL_TESTS();
}
