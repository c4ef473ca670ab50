// Runs the executable itself, on input that it must refuse.

#include "Engine/io/Files.h"
#include "support/Paths.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace
{
using testing::HasSubstr;

class CommandLine : public testing::Test
{
protected:
    int run(const std::string& options)
    {
        const std::string command = "cd " + m_folder.path() + " && '" + buildFolder() + "brindle-keeps' --headless " +
                                    options + " >output 2>&1";
        const int status = std::system(command.c_str());
        m_output = engine::Files::read(m_folder.path() + "output").value_or("");
        return WEXITSTATUS(status);
    }

    int runScript(const std::string& text)
    {
        m_folder.write("test.journey", text);
        return run("--script test.journey");
    }

    ScratchFolder m_folder;
    std::string m_output;
};

TEST_F(CommandLine, AWrongOptionOrScriptGivesOneLineAndFails)
{
    m_folder.write("word.journey", "# fine\nfly away\n");
    m_folder.write("quote.journey", "type \"open\n");
    m_folder.write("open.journey", "repeat 2\nwait 10\n");
    m_folder.write("stray.journey", "wait 10\nend\n");
    m_folder.write("keyless/resource/xml/service.xml", "<service/>");
    const std::pair<const char*, const char*> cases[] = {
        {"--fast", "unknown option"},
        {"--size", "needs a value"},
        {"--size 0x10", "such as 1280x720"},
        {"--scenario old", "veteran or new"},
        {"--content nowhere", "no folder"},
        {"--data /dev/null", "cannot write"},
        {"--script absent", "cannot read"},
        {"--script word.journey", "word.journey:2: fly away: unknown command"},
        {"--script quote.journey", "not closed"},
        {"--script open.journey", "open.journey:1: repeat 2: the block has no \"end\""},
        {"--script stray.journey", "stray.journey:2: end: \"end\" closes no block"},
        {"--no-server --data data --content keyless", "CipherKey"},
    };
    for (const auto& [options, complaint] : cases)
    {
        EXPECT_EQ(run(options), 2) << options;
        EXPECT_THAT(m_output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(m_output, '\n'), 1) << m_output;
    }
}

TEST_F(CommandLine, HelpListsEveryOption)
{
    EXPECT_EQ(run("--help"), 0);
    for (const char* option : {"--scenario veteran|new", "--size WxH", "--data DIR", "--content DIR", "--no-server",
                               "--headless", "--script FILE", "--verbose"})
        EXPECT_THAT(m_output, HasSubstr(option));
}

TEST_F(CommandLine, AFailedLineIsNamedAndLeavesAPicture)
{
    EXPECT_EQ(runScript("wait 100\nwait dialog nothing within 200\nshot after.png\n"), 1);

    EXPECT_THAT(m_output, HasSubstr("test.journey:2: wait dialog nothing"));
    EXPECT_THAT(m_output, HasSubstr("gave up after 200 ms: the dialog nothing is not open"));
    EXPECT_TRUE(engine::Files::exists(m_folder.path() + "failure.png"));
    EXPECT_FALSE(engine::Files::exists(m_folder.path() + "after.png"));
}

// The game carries on without what it cannot read, so each such file must fail the script that met it, and be named
// also by a line that gives up for want of it, as the first screen's does.
TEST_F(CommandLine, ContentThatCannotBeReadFailsTheScript)
{
    // The last is the name that names the file: the tutorial script is named only by the game, which reads it
    // within its resource folder.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"layout", "resource/ui/main.ccbi", "garbage <<<\n", "resource/ui/main.ccbi"},
        {"first", "resource/ui/login.ccbi", "garbage <<<\n", "resource/ui/login.ccbi"},
        {"table", "resource/xml/building.xml", "", "resource/xml/building.xml"},
        {"rows", "resource/xml/building.xml", "<Buildings/>\n", "resource/xml/building.xml"},
        {"script", "resource/xml/tutorial.xml", "<tutorial>\n  <step id=\"1\">\n</tutorial>\n", "xml/tutorial.xml"},
    };
    for (const auto& [content, file, text, named] : cases)
    {
        m_folder.write(std::string(content) + "/" + file, text);
        EXPECT_EQ(runScript(std::string("options --content ") + content + "\nwait state 3 within 20000\nwait 500\n"), 1)
            << file;
        EXPECT_THAT(m_output, HasSubstr(std::string("fault ") + named)) << m_output;
    }
    EXPECT_THAT(m_output, HasSubstr("in line 3"));
}

TEST_F(CommandLine, ARestartKeepsTheDataFolderAndAFailureBeforeItEndsTheRun)
{
    EXPECT_EQ(runScript("file write note kept\nrestart\nexpect file note kept\n"), 0) << m_output;
    EXPECT_EQ(runScript("expect file note\nrestart\nshot after.png\n"), 1) << "each run has a fresh folder";
    EXPECT_FALSE(engine::Files::exists(m_folder.path() + "after.png"));
}

TEST_F(CommandLine, BlocksRepeatTheirLinesWithEachValue)
{
    EXPECT_EQ(runScript("for name in a b\n"
                        "  repeat 2\n"
                        "    file write $name-$round x\n"
                        "  end\n"
                        "end\n"
                        "for count in 1 3\n  repeat $count\n    file write c$count-$round x\n  end\nend\n"
                        "expect file a-1\nexpect file a-2\nexpect file b-2\nexpect not file b-3\n"
                        "expect file c1-1\nexpect not file c1-2\nexpect file c3-3\n"),
              0)
        << m_output;

    EXPECT_EQ(runScript("for name in two one\nfile write one.txt x\nexpect not file $name.txt\nend\n"), 1);
    EXPECT_THAT(m_output, HasSubstr("test.journey:3 (name one): expect not file one.txt"));
}

// The game as a process of its own, with its log in a pipe.
class RunningGame
{
public:
    explicit RunningGame(const std::vector<std::string>& options)
    {
        int log[2];
        EXPECT_EQ(pipe(log), 0);
        m_pid = fork();
        if (m_pid == 0)
        {
            dup2(log[1], STDOUT_FILENO);
            dup2(log[1], STDERR_FILENO);
            // A shell may have started the test with the interrupt ignored, which the game would keep.
            std::signal(SIGINT, SIG_DFL);
            const std::string binary = buildFolder() + "brindle-keeps";
            std::vector<const char*> arguments = {binary.c_str(), "--headless", "--verbose"};
            for (const std::string& option : options)
                arguments.push_back(option.c_str());
            arguments.push_back(nullptr);
            execv(binary.c_str(), const_cast<char* const*>(arguments.data()));
            _exit(EXIT_FAILURE);
        }
        close(log[1]);
        m_log = log[0];
    }
    ~RunningGame()
    {
        if (m_pid > 0 && m_status < 0)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_log);
    }

    // The first line of the log that contains the text, or the end of the log.
    std::string awaitLine(const std::string& text)
    {
        std::string line;
        for (char letter = 0; read(m_log, &letter, 1) == 1;)
        {
            if (letter != '\n')
                line += letter;
            else if (line.find(text) != std::string::npos)
                return line;
            else
                line.clear();
        }
        return line;
    }

    void signal(int number) { kill(m_pid, number); }

    // Its status once it has ended, or nothing if it still runs long after. The log is drained meanwhile, so that a
    // full pipe does not hold the game up, and kept.
    std::optional<int> awaitEnd()
    {
        using namespace std::chrono_literals;
        fcntl(m_log, F_SETFL, O_NONBLOCK);
        char drain[4096];
        // Generous for a loaded machine: the loop ends as soon as the game does.
        for (const auto deadline = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < deadline;)
        {
            for (ssize_t count = 0; (count = read(m_log, drain, sizeof drain)) > 0;)
                m_output.append(drain, count);
            if (int status = 0; waitpid(m_pid, &status, WNOHANG) == m_pid)
                return m_status = status;
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }
    const std::string& output() const { return m_output; }

private:
    pid_t m_pid = -1;
    int m_log = -1;
    int m_status = -1;
    std::string m_output;
};

// Without a window nothing read the signal, and a kill or Ctrl-C left the game running.
TEST(CommandLineSignals, AKillOrAnInterruptEndsAHeadlessGameAsAClosedWindowDoes)
{
    for (const int signal : {SIGTERM, SIGINT})
    {
        const ScratchFolder folder;
        RunningGame game({"--data", folder.path()});
        // The stand-in's first request comes from a running frame loop.
        EXPECT_THAT(game.awaitLine(""), HasSubstr("stand-in received")) << signal;
        game.signal(signal);
        const std::optional<int> status = game.awaitEnd();
        ASSERT_TRUE(status) << "still running after signal " << signal;
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS) << signal;
    }
}

// A script's wait ends at a kill or an interrupt, in its last life and in one before a restart, which runs in a
// process of its own: a wait of ten hours of game time ran on for half an hour.
TEST(CommandLineSignals, AKillOrAnInterruptEndsAScriptInTheMidstOfAWait)
{
    for (const int signal : {SIGTERM, SIGINT})
    {
        for (const char* script : {"wait state 3\nwait 36000000\n", "wait state 3\nwait 36000000\nrestart\nwait 10\n"})
        {
            SCOPED_TRACE(script);
            const ScratchFolder folder;
            folder.write("long.journey", script);
            RunningGame game({"--script", folder.path() + "long.journey"});
            EXPECT_THAT(game.awaitLine("long.journey:2: wait 36000000"), HasSubstr("wait 36000000"));
            game.signal(signal);
            const std::optional<int> status = game.awaitEnd();
            ASSERT_TRUE(status) << "still running after signal " << signal;
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE) << signal;
            EXPECT_THAT(game.output(), HasSubstr("the run was asked to end by a signal"));
        }
    }
}
} // namespace
