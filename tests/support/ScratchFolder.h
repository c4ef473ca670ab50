// A fresh folder for one test, removed afterwards.
#pragma once

#include <string>

class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Ends in "/".
    const std::string& path() const { return m_path; }

    // Creates the folders on the way, and returns the file's full path.
    std::string write(const std::string& name, const std::string& bytes) const;

    // For a process that ends without unwinding: removes every folder that it still has.
    static void removeAll();

private:
    std::string m_path;
};
