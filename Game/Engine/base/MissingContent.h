// The record of content that was asked for and not found. The client carries on without a file, a layout member or a
// text, so incomplete content would go unseen; a script fails on every miss that content/probes.txt does not list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class MissingContent
{
public:
    // A picture, layout, table or sound, by the path that was asked for; a sprite frame, by its name.
    static void file(std::string_view path);
    static void member(std::string_view layout, std::string_view name);
    // Whether the key was not missed before, so that its warning is written once.
    static bool text(std::string_view key);
    // Content that is there but cannot work as written, such as a script that names an unknown step.
    static void fault(std::string_view path, std::string_view problem);

    // Hands out the misses recorded since the last call, each once a run, as "file PATH", "member LAYOUT NAME",
    // "text KEY" or "fault PATH: PROBLEM". Past some thousands of them (content or a server may name any number of
    // keys) one last "fault" says so and the rest go unrecorded.
    static std::vector<std::string> take();
};
} // namespace engine
