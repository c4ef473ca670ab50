/*
 * Reads a script into options and into lives, the lists of commands between restarts. The lines
 * are first numbered, then expand unrolls the blocks, and only the plain lines that remain are
 * matched with commands. Blocks and unknown commands thus fail while loading, as a StartError with
 * the place of the line, whereas a command's own words are not read until it runs.
 */
#include "Desktop/script/ScriptFile.h"

#include "Desktop/Options.h"

#include <filesystem>
#include <fstream>

namespace desktop
{
namespace
{
struct TextLine
{
    // "FILE:NUMBER", and the round of each block that it is in.
    std::string place;
    std::string text;
};
using TextLines = std::vector<TextLine>;

// A path in a script is relative to the script, wherever it is run from.
void addOptions(ScriptFile& script, Arguments& arguments, const std::filesystem::path& folder)
{
    for (const std::string& word : arguments.rest())
    {
        // Only the word right behind "--content" is a path. In a script at scripts/a.txt,
        // "--content data" becomes scripts/data; an absolute path stays as it is.
        const bool isPath = !script.options.empty() && script.options.back() == "--content";
        script.options.push_back(isPath ? (folder / word).string() : word);
    }
}

void addLine(ScriptFile& script, const std::string& place, Arguments& arguments)
{
    if (arguments.take("restart"))
    {
        arguments.expectEnd();
        // The list starts with one life, so there is always a last one to add to.
        script.lives.emplace_back();
    }
    else if (const ScriptCommand::Handler command = ScriptCommand::take(arguments))
        script.lives.back().push_back({place, command, arguments});
    else
        throw ScriptFailure("unknown command");
}

std::string replaced(std::string text, const std::string& name, const std::string& value)
{
    const std::string variable = "$" + name;
    // The search goes on behind the inserted value, so a value that contains the variable itself
    // is not replaced again and the loop ends.
    for (size_t at = text.find(variable); at != std::string::npos; at = text.find(variable, at + value.size()))
        text.replace(at, variable.size(), value);
    return text;
}

bool opensBlock(const std::string& text)
{
    Arguments words(text);
    return words.take("repeat") || words.take("for");
}

bool closesBlock(const std::string& text)
{
    Arguments words(text);
    return words.take("end") && words.empty();
}

// Declared ahead because expand and expandBlock call each other for nested blocks.
TextLines expand(TextLines::const_iterator begin, TextLines::const_iterator end);

// The lines of the block that opens at `head`, once for each round; `head` is moved to its "end".
TextLines expandBlock(TextLines::const_iterator& head, TextLines::const_iterator end)
{
    Arguments words(head->text);
    std::string name;
    std::vector<std::string> values;
    if (words.take("repeat"))
    {
        // With 0 rounds the block leaves no lines.
        const int rounds = words.count("a number of rounds");
        for (int round = 1; round <= rounds; ++round)
            values.push_back(std::to_string(round));
        name = "round";
    }
    else if (words.take("for"))
    {
        name = words.word("a name");
        if (!words.take("in"))
            throw ScriptFailure("the line lacks \"in\"");
        values = words.rest();
    }
    words.expectEnd();

    const TextLines::const_iterator first = head + 1;
    int depth = 1;
    // Inner blocks raise the depth and their ends lower it. For repeat, for, end, end it goes 1,
    // 2, 1, 0, so head stops at the end that belongs to this block.
    while (++head != end && (depth += opensBlock(head->text) - closesBlock(head->text)) > 0)
    {
    }
    if (head == end)
        throw ScriptFailure("the block has no \"end\"");

    // The values go in first, so that they can also count the rounds of an inner block.
    TextLines lines;
    for (const std::string& value : values)
    {
        TextLines round;
        // "tap $round" in a "repeat 2" becomes "tap 1" and "tap 2", each with its round in the
        // place. The outer block replaces inside inner blocks too, so in nested repeats $round is
        // the round of the outermost.
        for (auto line = first; line != head; ++line)
            round.push_back({line->place + " (" + name + " " + value + ")", replaced(line->text, name, value)});
        const TextLines expanded = expand(round.begin(), round.end());
        lines.insert(lines.end(), expanded.begin(), expanded.end());
    }
    return lines;
}

TextLines expand(TextLines::const_iterator begin, TextLines::const_iterator end)
{
    TextLines lines;
    for (auto line = begin; line != end; ++line)
    {
        // Kept before expandBlock moves the line on to its "end", so that a failure names the line
        // that opened the block.
        const std::string place = line->place + ": " + line->text;
        try
        {
            if (!opensBlock(line->text))
            {
                if (closesBlock(line->text))
                    throw ScriptFailure("\"end\" closes no block");
                lines.push_back(*line);
                continue;
            }
            TextLines block = expandBlock(line, end);
            lines.insert(lines.end(), block.begin(), block.end());
        }
        catch (const ScriptFailure& failure)
        {
            throw StartError(place + ": " + failure.what());
        }
    }
    return lines;
}
} // namespace

ScriptFile ScriptFile::load(const std::string& path)
{
    std::ifstream file(path);
    // A directory can open as a stream on some systems and would then pass for an empty script.
    if (!file || std::filesystem::is_directory(path))
        throw StartError("cannot read the script " + path);

    TextLines text;
    for (std::string line; std::getline(file, line);)
        text.push_back({path + ':' + std::to_string(text.size() + 1), line});

    ScriptFile script;
    for (const TextLine& line : expand(text.begin(), text.end()))
    {
        const std::string place = line.place + ": " + line.text;
        try
        {
            Arguments arguments(line.text);
            if (arguments.take("options"))
                addOptions(script, arguments, std::filesystem::path(path).parent_path());
            else if (!arguments.empty())
                addLine(script, place, arguments);
        }
        catch (const ScriptFailure& failure)
        {
            throw StartError(place + ": " + failure.what());
        }
    }
    return script;
}
} // namespace desktop
