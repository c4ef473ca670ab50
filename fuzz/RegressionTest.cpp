// Every input that once found a fault is fed again to the entry of its target, in the normal build: one test each,
// named after its target and its file.
#include "Entries.h"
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
            const std::string name = std::string(target.name) + '/' + input.filename().string();
            testing::RegisterTest("FuzzRegressions", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                  [&target, input]() -> testing::Test* { return new Regression(target, input); });
        }
    }
    return RUN_ALL_TESTS();
}
