/*
 * Creates a uniquely named folder under the test temp directory and keeps its path in a
 * process-wide set until the destructor removes it. removeAll() works from that set, so it needs
 * no live object at hand.
 */
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace
{
std::set<std::string>& folders()
{
    // Never deleted, so the set is still usable while other static objects are destroyed at exit.
    static auto* all = new std::set<std::string>;
    return *all;
}
} // namespace

ScratchFolder::ScratchFolder() : m_path(testing::TempDir() + "brindle-test-XXXXXX")
{
    // mkdtemp fills in the X's in place and needs them at the very end, so the slash is added
    // afterwards.
    EXPECT_NE(mkdtemp(m_path.data()), nullptr);
    m_path += '/';
    folders().insert(m_path);
}

ScratchFolder::~ScratchFolder()
{
    std::filesystem::remove_all(m_path);
    folders().erase(m_path);
}

void ScratchFolder::removeAll()
{
    for (const std::string& folder : folders())
        std::filesystem::remove_all(folder);
    folders().clear();
}

std::string ScratchFolder::write(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path file = m_path + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
