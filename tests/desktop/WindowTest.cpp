// Drives the real window on a virtual X display.

#include "Desktop/Window.h"

#include "Engine/input/Keypad.h"
#include "Engine/input/MouseWheel.h"
#include "Engine/input/TouchDispatcher.h"

#include "support/CostGrowth.h"
#include "support/ScratchFolder.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
// Last: its macros would change the names in the others.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
class VirtualDisplay
{
public:
    // The font path may add fonts to the server's own, which are too few for a message box.
    explicit VirtualDisplay(const char* screen = "1024x768x24", const std::string& fontPath = "built-ins")
    {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        m_server = fork();
        if (m_server == 0)
        {
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", screen, "-fp",
                   fontPath.c_str(), "-noreset", nullptr);
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);

        // The server writes its number once it takes connections.
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), /*overwrite*/ 1);
        setenv("SDL_VIDEODRIVER", "x11", /*overwrite*/ 1);
    }

    ~VirtualDisplay()
    {
        SDL_Quit();
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }

private:
    pid_t m_server;
};

// A loaded machine may take many seconds to show a window; one that is not there by then is not coming.
constexpr auto kWindowPatience = std::chrono::seconds(60);

struct InputLog : engine::TouchDelegate, engine::KeypadDelegate, engine::MouseWheelDelegate
{
    bool onTouchBegan(engine::Touch*) override { return true; }
    void onTouchEnded(engine::Touch* touch) override { add("tap", touch->getLocation().x, touch->getLocation().y); }
    void onMouseWheel(int x, int y, bool up, int) override { add(up ? "in" : "out", x, y); }
    void keyBackClicked() override { entries.push_back("back"); }

    void add(const std::string& what, int x, int y)
    {
        entries.push_back(what + ' ' + std::to_string(x) + ' ' + std::to_string(y));
    }

    std::vector<std::string> entries;
};

TEST(Window, AClickTheWheelAndEscArrive)
{
    const VirtualDisplay display;
    desktop::Window window(1024, 768, /*headless*/ false);
    InputLog log;
    engine::TouchDispatcher::shared().addDelegate(&log, /*priority*/ 0, /*swallows*/ true);
    engine::KeypadDispatcher::shared().addDelegate(&log);
    engine::MouseWheelDispatcher::shared().addDelegate(&log);

    // Both waits of xdotool would otherwise wait for ever for a window that never shows or takes the focus.
    const std::string act = "timeout " + std::to_string(kWindowPatience.count()) +
                            " xdotool search --sync --name 'Brindle Keeps' windowfocus --sync "
                            "mousemove --window %1 100 68 click 1 click 4 key --window 0 Escape";
    ASSERT_EQ(std::system(act.c_str()), 0) << "the window did not show or take the focus within a minute";
    for (const auto deadline = std::chrono::steady_clock::now() + kWindowPatience;
         log.entries.size() < 3 && std::chrono::steady_clock::now() < deadline;)
    {
        constexpr int kPollMs = 100;
        SDL_WaitEventTimeout(nullptr, kPollMs);
        window.pollEvents(/*deliverInput*/ true);
    }

    EXPECT_THAT(log.entries, testing::ElementsAre("tap 100 700", "in 100 700", "back"));
}

struct Geometry
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The viewable top-level windows of that name. The title may be in UTF-8, which XFetchName does not give.
std::vector<Window> windowsNamed(Display* display, const std::string& name)
{
    std::vector<Window> named;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return named;
    for (unsigned i = 0; i < count; ++i)
    {
        XTextProperty title{};
        XWindowAttributes attributes;
        if (XGetWMName(display, children[i], &title) && title.value &&
            reinterpret_cast<const char*>(title.value) == name &&
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            named.push_back(children[i]);
        XFree(title.value);
    }
    XFree(children);
    return named;
}

// As a window manager's close button asks, which a message box takes as its dismissal; no focus is needed.
void askToClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Shows the notice from a child process, notes where its box lies, and closes every box of that name until the child
// has returned. A box that does not come, or a child that does not return, within the patience ends the child and
// says so in `trouble`, so that a slow machine fails the test rather than hanging it.
std::optional<Geometry> showAndMeasureNotice(const std::string& notice, std::string& trouble)
{
    const pid_t child = fork();
    if (child == 0)
    {
        desktop::Window::showNotice(notice);
        _exit(EXIT_SUCCESS);
    }
    Display* display = XOpenDisplay(nullptr);
    std::optional<Geometry> found;
    bool returned = false;
    int status = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + kWindowPatience;
         display && !returned && std::chrono::steady_clock::now() < deadline;)
    {
        for (const Window box : windowsNamed(display, "Brindle Keeps"))
        {
            XWindowAttributes attributes;
            if (!found && XGetWindowAttributes(display, box, &attributes))
                found = Geometry{attributes.x, attributes.y, attributes.width, attributes.height};
            askToClose(display, box);
        }
        returned = waitpid(child, &status, WNOHANG) == child;
        if (!returned)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (display)
        XCloseDisplay(display);
    if (!returned)
    {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        trouble = !display ? "the display could not be opened"
                  : found  ? "the box was still open after a minute of asking it to close"
                           : "no box came within a minute";
    }
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        trouble = "showing the notice failed";
    else if (!found)
        trouble = "the notice returned without a box being seen";
    return found;
}

TEST(Window, WrapsWordsAndCutsLongOnesAtTheirSlashes)
{
    const struct
    {
        const char* text;
        std::size_t columns;
        const char* wrapped;
    } cases[] = {
        {"a bb ccc", 4, "a bb\nccc"},
        {"one  two\nthree", 20, "one two\nthree"},
        {"kept in /home/user/folder/file now", 12, "kept in\n/home/user/\nfolder/file\nnow"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 3, "\xC3\xA9\n\xC3\xA9\n\xC3\xA9"},
        {"", 5, ""},
    };
    for (const auto& [text, columns, wrapped] : cases)
        EXPECT_EQ(desktop::wrapWords(text, columns), wrapped) << text;
}

// A word far longer than a line is cut in one pass over it, where each line cut moved all the rest: a word of a
// million letters took minutes. The word and what is made of it stay within a core's own cache at both sizes, where
// words of 400,000 letters crossed its edge between once and twice and a loaded machine took them past the bound.
TEST(Window, CutsALongWordInOnePass)
{
    constexpr std::size_t kLetters = 100'000;
    const CostGrowth growth = growthWhenDoubled([](int times) {
        return [word = std::string(kLetters * times, 'a')] {
            EXPECT_EQ(desktop::wrapWords(word, 80).size(), word.size() + (word.size() - 1) / 80);
        };
    });
    EXPECT_LT(growth.factor(), 3) << growth;
}

// The words of a notice wrap within the screen, however long the path in it.
TEST(Window, ANoticeFitsTheScreen)
{
    // The server's own fonts are all semi-condensed, which the message box does not take.
    const ScratchFolder fonts;
    fonts.write("fonts.dir", "0\n");
    fonts.write("fonts.alias", "-misc-fixed-medium-r-normal--13-120-75-75-c-60-iso10646-1 "
                               "\"-misc-fixed-medium-r-semicondensed--13-120-75-75-c-60-iso10646-1\"\n"
                               "-misc-fixed-medium-r-normal--13-120-75-75-c-60-iso8859-1 "
                               "\"-misc-fixed-medium-r-semicondensed--13-120-75-75-c-60-iso8859-1\"\n");
    const VirtualDisplay display("1400x900x24", "built-ins," + fonts.path());

    for (const std::size_t length : {10, 300})
    {
        const std::string folder = "/home/someone/.local/share/" + std::string(length, 'x') + "/stand-in/";
        const std::string notice = "The saved account in " + folder +
                                   "veteran.sqlite cannot be read (file is not a "
                                   "database). It is kept as " +
                                   folder + "veteran.sqlite.unreadable, and the account starts afresh.";
        std::string trouble;
        const std::optional<Geometry> box = showAndMeasureNotice(notice, trouble);

        EXPECT_EQ(trouble, "") << length;
        ASSERT_TRUE(box) << length;
        EXPECT_GE(box->x, 0) << length;
        EXPECT_LE(box->x + box->width, 1400) << "width " << box->width;
        EXPECT_GE(box->y, 0) << length;
        EXPECT_LE(box->y + box->height, 900) << "height " << box->height;
    }
}
} // namespace
