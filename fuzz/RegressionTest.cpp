// Every input that once found a fault is fed again to the entry of its target, in the normal build.
#include "Entries.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
class Regressions : public testing::TestWithParam<fuzz::Target>
{
};

std::vector<std::filesystem::path> inputsOf(const fuzz::Target& target)
{
    const std::filesystem::path folder = sourceFolder() + "fuzz/regressions/" + target.name;
    std::vector<std::filesystem::path> inputs;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        inputs.push_back(entry->path());
    std::ranges::sort(inputs);
    return inputs;
}
} // namespace

TEST_P(Regressions, AreReadWithoutFault)
{
    for (const std::filesystem::path& input : inputsOf(GetParam()))
    {
        SCOPED_TRACE(input.filename().string());
        std::ostringstream bytes;
        bytes << std::ifstream(input, std::ios::binary).rdbuf();
        GetParam().entry(bytes.str());
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Regressions, testing::ValuesIn(fuzz::targets()),
                         [](const testing::TestParamInfo<fuzz::Target>& info) { return std::string(info.param.name); });
