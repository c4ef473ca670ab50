// build-content SOURCES OUTPUT FONTS: turns the sample content's sources into OUTPUT/resource/ (docs/content.md).
// OUTPUT/made/ lists what each source gave, so that only changed sources are converted and leftovers are removed.
#include "Converters.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

namespace
{

Outputs copyFile(const Task& task)
{
    const fs::path output = task.outputFolder / task.source.filename();
    fs::create_directories(task.outputFolder);
    fs::copy_file(task.source, output, fs::copy_options::overwrite_existing);
    return {output};
}

// "text.xml.d/" becomes "text.xml": the first fragment, with the others' children appended.
Outputs mergeFragments(const Task& task)
{
    // Directory iteration has no fixed order; the set sorts the paths, so the same fragments
    // always merge in the same order.
    const std::set<fs::path> fragments(fs::directory_iterator(task.source), {});
    TiXmlDocument merged;
    for (const fs::path& fragment : fragments)
    {
        const TiXmlDocument document = loadXml(fragment);
        if (!merged.RootElement())
        {
            // The first fragment supplies the root with its name and attributes. From later
            // fragments only the root's child elements are taken.
            merged = document;
            continue;
        }
        for (const TiXmlElement* child : childrenOf(*document.RootElement()))
            merged.RootElement()->InsertEndChild(*child);
    }
    // An empty folder yields no output, which is not an error.
    if (!merged.RootElement())
        return {};
    const fs::path output = task.outputFolder / task.source.stem();
    saveXml(*merged.RootElement(), output);
    return {output};
}

Outputs convert(const Task& task)
{
    const fs::path kind = task.source.extension();
    if (kind == ".art")
        return convertArt(task);
    if (kind == ".fonts")
        return convertFonts(task);
    if (kind == ".mask")
        return convertMask(task);
    if (kind == ".records")
        return convertRecords(task);
    if (kind == ".sounds")
        return convertSounds(task);
    // A source with any other extension is copied unchanged under its own name.
    return kind == ".d" ? mergeFragments(task) : copyFile(task);
}

// Gives the newest time among the things checked here, which bringUpToDate compares with the
// record's time.
fs::file_time_type lastChange(const Task& task)
{
    // /proc/self/exe is the running program, so rebuilding this tool makes every earlier record
    // outdated.
    fs::file_time_type time = std::max(fs::last_write_time(task.source), fs::last_write_time("/proc/self/exe"));
    if (task.source.extension() == ".art")
        time = std::max(time, fs::last_write_time(task.kit));
    // A folder's own time changes when entries come or go, but not when a fragment is edited in
    // place, so each fragment's time counts as well.
    if (fs::is_directory(task.source))
    {
        for (const fs::directory_entry& fragment : fs::directory_iterator(task.source))
            time = std::max(time, fragment.last_write_time());
    }
    return time;
}

// A record holds one output path per line. A missing record can't be opened and reads as an empty
// list.
Outputs readRecord(const fs::path& record)
{
    Outputs outputs;
    std::ifstream lines(record);
    for (std::string line; std::getline(lines, line);)
        outputs.emplace_back(line);
    return outputs;
}

Outputs bringUpToDate(const Task& task, const fs::path& record)
{
    Outputs outputs = readRecord(record);
    const bool complete = std::ranges::all_of(outputs, [](const fs::path& file) { return fs::exists(file); });
    // all_of is true for an empty list, so the record's existence needs its own test, which also
    // keeps last_write_time from throwing on a missing file. Equal times count as changed.
    if (fs::exists(record) && complete && fs::last_write_time(record) > lastChange(task))
        return outputs;

    outputs = convert(task);
    std::string lines;
    for (const fs::path& output : outputs)
        lines += output.string() + '\n';
    // Written only after convert has succeeded, so a conversion that throws leaves no fresh record
    // behind.
    writeFile(record, lines);
    return outputs;
}

std::vector<fs::path> findSources(const fs::path& folder)
{
    std::vector<fs::path> sources;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry)
    {
        const bool fragments = entry->path().extension() == ".d";
        // The folder is one source as a whole; descending into it would list its fragments as
        // sources of their own.
        if (fragments)
            entry.disable_recursion_pending();
        if (fragments || (entry->is_regular_file() && entry->path().filename() != "CMakeLists.txt"))
            sources.push_back(entry->path().lexically_relative(folder));
    }
    return sources;
}

void removeLeftovers(const fs::path& folder, const std::set<fs::path>& made)
{
    // The listing is completed before anything is removed, because deleting files during the
    // iteration could disturb it.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(folder), {});
    for (const fs::directory_entry& entry : entries)
    {
        // Paths are compared as text, so both sides must be spelled alike; main normalizes the
        // output folder for this. Emptied folders stay.
        if (entry.is_regular_file() && !made.contains(entry.path()))
            fs::remove(entry.path());
    }
}

bool buildAll(const fs::path& sourceFolder, const fs::path& outputFolder, const fs::path& fontFolder)
{
    const std::vector<fs::path> sources = findSources(sourceFolder);
    const fs::path resources = outputFolder / "resource";
    // Shared by the workers: each next++ hands out an index once, so no two workers take the same
    // source.
    std::atomic<size_t> next = 0;
    std::atomic<bool> sound = true;
    std::mutex madeMutex;
    std::set<fs::path> made;

    const auto buildOne = [&](const fs::path& source) {
        // For example, the source "ui/text.xml.d" gets the output folder "resource/ui" and the
        // record "made/ui/text.xml.d.txt".
        const Task task{sourceFolder / source, (resources / source).parent_path(), sourceFolder / "kit.art",
                        fontFolder};
        const Outputs outputs = bringUpToDate(task, outputFolder / "made" / (source.string() + ".txt"));
        // Conversion runs before the lock is taken, so workers convert in parallel and wait only
        // to enter their outputs.
        const std::lock_guard lock(madeMutex);
        for (const fs::path& output : outputs)
        {
            // "text.xml" and "text.xml.d" in one folder would both make "text.xml"; whichever is
            // entered second is reported.
            if (!made.insert(output).second)
                throw ContentError("another source also makes " + output.filename().string());
        }
    };
    const auto work = [&] {
        for (size_t index = next++; index < sources.size(); index = next++)
        {
            // An exception that left the thread's function would end the program. Caught here, it
            // marks the build as failed and the worker takes the next source.
            try
            {
                buildOne(sources[index]);
            }
            catch (const std::exception& error)
            {
                std::fprintf(stderr, "content/%s: error: %s\n", sources[index].c_str(), error.what());
                sound = false;
            }
        }
    };

    // hardware_concurrency may return 0 when the count is unknown, hence at least one worker.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
    // Destroying a jthread joins it, so from here on all work is done and made can be read without
    // the lock.
    workers.clear();

    // After a failure made lacks the failed source's outputs, and cleaning up would delete those
    // from an earlier build.
    if (sound)
        removeLeftovers(resources, made);
    return sound;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fputs("usage: build-content SOURCES OUTPUT FONTS\n", stderr);
        return 2;
    }
    // The output paths are stored in the records, so they are made absolute to hold from any
    // working directory. The exit code is 1 if a source failed and 2 for wrong usage.
    return buildAll(argv[1], fs::absolute(argv[2]).lexically_normal(), argv[3]) ? 0 : 1;
}
