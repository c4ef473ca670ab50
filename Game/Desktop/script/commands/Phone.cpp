// The phone around the game: the background, sound, calls into Java, and the game's files.

#include "Desktop/Host.h"
#include "Desktop/PhoneServices.h"
#include "Desktop/script/Script.h"
#include "Engine/audio/AudioEngine.h"
#include "Engine/base/Log.h"
#include "Engine/io/Files.h"
#include "platform/GameRenderer.h"

#include <cstdio>
#include <filesystem>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace desktop
{
namespace
{
// An absent text is contained in any other.
std::string takeOptionalText(Arguments& arguments)
{
    return arguments.empty() ? "" : arguments.word("a text");
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string takeDataFile(Arguments& arguments)
{
    const std::string name = arguments.word("a file name");
    // Refuses two dots anywhere in the name, so "a..b" is turned down as well as "../a".
    if (contains(name, ".."))
        throw ScriptFailure("the file must lie in the data folder");
    // Plain joining with no separator added: even a name that starts with a slash stays behind the
    // folder's path.
    return engine::Files::writablePath() + name;
}

// Root writes wherever it likes, whatever the modes say; without this capability it is held to them like anyone else.
// Threads that start later inherit it, and only the main thread writes files.
void holdToFileModes()
{
    // Process id 0 means the calling thread, so this has to run on the thread that writes the
    // files.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 splits the capability bits over two 32-bit structures, and the kernel fills both;
    // a single one would be overrun.
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3] = {};
    // The present sets are read first because capset replaces all of them at once, and only one
    // bit is to change.
    if (syscall(SYS_capget, &header, capabilities) != 0)
        return;
    // CAP_DAC_OVERRIDE is number 1, which gives index 0 and mask 2. Only the effective set loses
    // it; the permitted set is left as it was.
    capabilities[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    if (syscall(SYS_capset, &header, capabilities) != 0)
        throw ScriptFailure("cannot give up the right to write anywhere");
}

void makeDataReadOnly(Script&, Arguments&)
{
    namespace fs = std::filesystem;
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const std::string folder = engine::Files::writablePath();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error))
        fs::permissions(entry.path(), write, fs::perm_options::remove, error);
    // The iterator yields what lies in the folder but not the folder itself. Its own write bits
    // decide whether files can be created or removed in it.
    fs::permissions(folder, write, fs::perm_options::remove, error);
    if (error)
        throw ScriptFailure("cannot make the data folder read-only: " + error.message());
    holdToFileModes();
}

// No frame runs, so that a screenshot can be held against one from before.
void loseGraphicsContext(Script& script, Arguments&)
{
    script.host().loseGraphicsContext();
}

void background(Script& script, Arguments& arguments)
{
    const std::chrono::milliseconds duration(arguments.count("milliseconds"));
    Host& host = script.host();
    // The idle time must lie between onPause and onResume. The frame after them lets the resumed
    // game run once before the next script line.
    GameRenderer::onPause();
    host.idle(duration);
    GameRenderer::onResume();
    script.runFrames(1);
}

Finding hasExited(Script& script, Arguments&)
{
    const bool exited = script.host().hasExited();
    return {exited, exited ? "the game has exited" : "the game is running"};
}

Finding playsMusic(Script&, Arguments& arguments)
{
    const std::string& music = engine::AudioEngine::shared().currentMusic();
    const bool fits = contains(music, takeOptionalText(arguments));
    // With no text given, any music fits. An empty name would fit too, as it contains the empty
    // text, so silence is ruled out separately.
    return {fits && !music.empty(), music.empty() ? "no music is playing" : "the music is " + music};
}

// Holds if any recorded call of the method has the wanted text among its arguments. When none
// fits, the finding quotes the last call of that method, or says that there was none.
Finding hasCalledJava(Script& script, Arguments& arguments)
{
    const std::string method = arguments.word("a Java method");
    const std::string wanted = takeOptionalText(arguments);
    Finding finding{false, method + " was not called"};
    for (const engine::JavaCall& call : script.host().services().recordedCalls())
    {
        // Once a call fits, the rest are skipped, so a later call that does not fit cannot
        // overwrite the finding.
        if (finding.holds || call.method != method)
            continue;
        std::string values;
        // Arguments "a" and "b" become "a b", so the wanted text may span neighbouring arguments.
        for (const engine::JavaArgument& argument : call.arguments)
            values += (values.empty() ? "" : " ") + argument.text();
        finding = {contains(values, wanted), method + " was called with \"" + values + '"'};
    }
    return finding;
}

Finding hasFile(Script&, Arguments& arguments)
{
    const std::optional<std::string> bytes = engine::Files::read(takeDataFile(arguments));
    // A missing file is treated as empty here so that the optional text is still taken from the
    // line. With no text that would count as a fit, hence the separate check of bytes below.
    const bool fits = contains(bytes.value_or(""), takeOptionalText(arguments));
    if (!bytes)
        return {false, "there is no such file"};
    return {fits, fits ? "the file is there" : "the file lacks that text"};
}

Finding isEmptyFolder(Script&, Arguments& arguments)
{
    std::error_code error;
    // On an error this overload returns false instead of throwing, so a missing folder does not
    // pass as empty. For a plain file it tells whether the size is zero.
    const bool isEmpty = std::filesystem::is_empty(takeDataFile(arguments), error);
    return {isEmpty, error ? "there is no such folder" : isEmpty ? "the folder is empty" : "the folder holds files"};
}

Finding hasLogged(Script&, Arguments& arguments)
{
    const std::string text = arguments.word("a text");
    const bool logged = engine::logContains(text);
    return {logged, logged ? "the log has it" : "the log has no such line"};
}

void writeFile(Script&, Arguments& arguments)
{
    // The path is taken before the text because the arguments are read in the order of the line.
    const std::string path = takeDataFile(arguments);
    if (!engine::Files::write(path, arguments.word("the file's text")))
        throw ScriptFailure("cannot write " + path);
}

void removeFile(Script&, Arguments& arguments)
{
    // On Linux std::remove also deletes a folder, provided that it is empty.
    if (std::remove(takeDataFile(arguments).c_str()) != 0)
        throw ScriptFailure("there is no such file");
}

void giveGoogleAccounts(Script& script, Arguments& arguments)
{
    script.phone().setGoogleAccounts(arguments.word("the accounts, joined by #"));
}

void allowMissing(Script& script, Arguments& arguments)
{
    script.allowMissing(arguments.word("a pattern"));
}

// Commands report failure by throwing ScriptFailure. Conditions return a Finding with what they
// saw, though a file name with two dots makes them throw as well.
const ScriptCommand kBackground("background", background);
const ScriptCommand kLoseContext("lose context", loseGraphicsContext);
const ScriptCommand kReadOnly("file read-only", makeDataReadOnly);
const ScriptCondition kExited("exited", hasExited);
const ScriptCondition kMusic("music", playsMusic);
const ScriptCondition kJava("java", hasCalledJava);
const ScriptCondition kFile("file", hasFile);
const ScriptCondition kEmpty("empty", isEmptyFolder);
const ScriptCondition kLogged("logged", hasLogged);
const ScriptCommand kWriteFile("file write", writeFile);
const ScriptCommand kRemoveFile("file remove", removeFile);
const ScriptCommand kGoogleAccounts("phone google accounts", giveGoogleAccounts);
const ScriptCommand kAllowMissing("allow missing", allowMissing);
} // namespace
} // namespace desktop
