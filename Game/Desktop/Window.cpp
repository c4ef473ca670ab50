/*
 * Opens an SDL window with an OpenGL ES 2 context and translates SDL's events into the engine's
 * touches, wheel steps, keys, typed text, pause and resume. Each poll drains the whole queue;
 * deliver() sorts the events by type and drops the kinds it does not know. The renderer is told of
 * a lost context before the context is deleted, both when it is replaced and at the end. The
 * notice box stands apart: it needs no Window object, and wraps its text itself to suit the
 * screen's width.
 */
#include "Desktop/Window.h"

#include "Desktop/Options.h"
#include "Engine/base/View.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/input/Ime.h"
#include "Engine/input/Keypad.h"
#include "Engine/input/MouseWheel.h"
#include "platform/GameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace desktop
{
namespace
{
constexpr int kMouseFinger = 0;

// The desktop's message box sets each line of its text on one line, however long, and centres itself on the screen,
// so that a long path runs off both ends. Its letters are some 7 pixels wide; this leaves room for a wider font.
constexpr int kLetterPixels = 12;
constexpr float kShareOfScreen = 0.8f;
constexpr std::size_t kFewestColumns = 24;
constexpr std::size_t kMostColumns = 72;

// A screen 800 pixels wide gives 800 * 0.8 / 12, so 53 columns; one of 1920 would give 128 and is
// held to 72. When the screen cannot be measured, the widest setting is used.
std::size_t noticeColumns()
{
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || screen.w <= 0)
        return kMostColumns;
    const auto fitting = static_cast<std::size_t>(static_cast<float>(screen.w) * kShareOfScreen / kLetterPixels);
    return std::clamp(fitting, kFewestColumns, kMostColumns);
}

// In UTF-8 each byte of a letter after its first has the top bits 10. An é is C3 A9: A9 continues
// the letter, C3 starts it.
bool continuesLetter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where to cut a word longer than a line: after its last '/' that fits, else at the line's end, never inside a
// letter of several bytes.
std::size_t cutOf(std::string_view word, std::size_t columns)
{
    // The search starts at columns - 1, so that the slash itself still fits: "/usr/share" at 8
    // columns is cut after "/usr/". A slash at the very front does not count, as it would get a
    // line to itself.
    const std::size_t slash = word.rfind('/', columns - 1);
    if (slash != std::string::npos && slash > 0)
        return slash + 1;
    // The caller passes only words longer than a line, so word[cut] exists. It is the byte that
    // would open the next line; while it continues a letter, the cut moves left. It stops at one
    // byte, so that each cut shortens the word and the caller's loop ends.
    std::size_t cut = columns;
    while (cut > 1 && continuesLetter(word[cut]))
        --cut;
    return cut;
}

[[noreturn]] void failToOpen(const char* what)
{
    throw StartError(std::string("cannot open ") + what + ": " + SDL_GetError() +
                     " (without a display, use --headless)");
}

engine::Point pixelAt(int x, int y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

void deliverButton(const SDL_MouseButtonEvent& button)
{
    if (button.button != SDL_BUTTON_LEFT)
        return;
    if (button.state == SDL_PRESSED)
        GameRenderer::onTouchBegan(kMouseFinger, pixelAt(button.x, button.y));
    else
        GameRenderer::onTouchEnded(kMouseFinger, pixelAt(button.x, button.y));
}

void deliverWheel(const SDL_MouseWheelEvent& wheel)
{
    if (wheel.y == 0)
        return;
    // Touches are handed on in window pixels, but the wheel dispatcher gets design points, so the
    // conversion happens here.
    const engine::Point point = engine::View::shared().toDesignPoint(pixelAt(wheel.mouseX, wheel.mouseY));
    engine::MouseWheelDispatcher::shared().dispatch(static_cast<int>(point.x), static_cast<int>(point.y), wheel.y > 0,
                                                    std::abs(wheel.y));
}

// Backspace is tested before the repeat check, so holding it keeps deleting, while the other keys
// act once per press. Enter is a line break while a text receiver is there, and a game key
// otherwise.
void deliverKey(const SDL_KeyboardEvent& key)
{
    const SDL_Keycode code = key.keysym.sym;
    const bool isEnter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
    engine::ImeDispatcher& ime = engine::ImeDispatcher::shared();
    if (code == SDLK_BACKSPACE)
        ime.deleteBackward();
    else if (key.repeat)
        return;
    else if (isEnter && ime.getReceiver())
        ime.insertText("\n");
    else if (isEnter)
        engine::KeypadDispatcher::shared().dispatch(engine::Key::Enter);
    else if (code == SDLK_ESCAPE)
        engine::KeypadDispatcher::shared().dispatch(engine::Key::Back);
    else if (code == SDLK_MENU || code == SDLK_APPLICATION)
        engine::KeypadDispatcher::shared().dispatch(engine::Key::Menu);
}

void deliverWindowChange(const SDL_WindowEvent& change)
{
    if (change.event == SDL_WINDOWEVENT_MINIMIZED)
        GameRenderer::onPause();
    else if (change.event == SDL_WINDOWEVENT_RESTORED)
        GameRenderer::onResume();
}

void deliver(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return deliverButton(event.button);
    case SDL_MOUSEMOTION:
        // Without the left button held, the mouse merely hovers, and a finger has no such state.
        if (event.motion.state & SDL_BUTTON_LMASK)
            GameRenderer::onTouchMoved(kMouseFinger, pixelAt(event.motion.x, event.motion.y));
        return;
    case SDL_MOUSEWHEEL:
        return deliverWheel(event.wheel);
    case SDL_KEYDOWN:
        return deliverKey(event.key);
    case SDL_TEXTINPUT:
        return engine::ImeDispatcher::shared().insertText(event.text.text);
    case SDL_WINDOWEVENT:
        return deliverWindowChange(event.window);
    }
}
} // namespace

void Window::WindowDeleter::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

// The headless driver hint overrides the environment, while the hint for a visible window gives
// way to it. If a step throws, the destructor does not run, but m_window still frees a window
// already made.
Window::Window(int width, int height, bool headless)
{
    // SDL would fall back to the off-screen driver on its own, and leave a player waiting for a window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, headless ? "offscreen" : "x11,wayland",
                            headless ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // The click that brings the window to the front also reaches the game, instead of being spent
    // on the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        failToOpen("the display");

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both. They stay set, and replaceContext() relies on that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    m_window.reset(SDL_CreateWindow("Brindle Keeps", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL));
    if (!m_window)
        failToOpen("a window");
    m_context = SDL_GL_CreateContext(m_window.get());
    if (!m_context)
        failToOpen("an OpenGL ES 2 context");

    // The frame loop keeps the pace.
    SDL_GL_SetSwapInterval(0);
    // SDL can start with text input already on. It stays off until the engine opens its keyboard,
    // so that stray typing does not arrive as text.
    SDL_StopTextInput();
    engine::ImeDispatcher::shared().setKeyboardSwitch(
        [](bool open) { open ? SDL_StartTextInput() : SDL_StopTextInput(); });
}

// Fills each line greedily: "one two three" at 7 columns becomes "one two" and "three", as 3 + 1 +
// 3 just fits. Runs of spaces shrink to one, and none is left at the start or end of a line.
std::string wrapWords(const std::string& text, std::size_t columns)
{
    // With zero columns, cutOf() would cut off nothing and the loop below would never end.
    columns = std::max<std::size_t>(columns, 1);
    std::string wrapped;
    std::size_t lineLength = 0;
    const auto breakLine = [&] {
        wrapped += '\n';
        lineLength = 0;
    };
    std::size_t start = 0;
    while (start < text.size())
    {
        if (text[start] == '\n')
        {
            breakLine();
            ++start;
            continue;
        }
        if (text[start] == ' ')
        {
            ++start;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        // A view, so that each line cut from a long word does not move the rest of it.
        std::string_view word = std::string_view(text).substr(start, end - start);
        start = end;
        if (lineLength > 0 && lineLength + 1 + word.size() > columns)
            breakLine();
        // The line is empty here, because a word this long has just forced a break if anything
        // stood on it. What remains after the cuts fits on a line, and later words may join it.
        while (word.size() > columns)
        {
            const std::size_t cut = cutOf(word, columns);
            wrapped += word.substr(0, cut);
            word.remove_prefix(cut);
            breakLine();
        }
        if (lineLength > 0)
        {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
    }
    return wrapped;
}

void Window::showNotice(const std::string& text)
{
    const std::string wrapped = wrapWords(text, noticeColumns());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Brindle Keeps", wrapped.c_str(), nullptr);
}

Window::~Window()
{
    // The window itself goes after this body, when m_window is destroyed, so the context is
    // deleted first.
    engine::Renderer::shared().onContextLost();
    SDL_GL_DeleteContext(m_context);
}

// A quit is noted even when input is not wanted; other events are then discarded, not kept for
// later. Once closed, the window stays closed for every later call.
bool Window::pollEvents(bool deliverInput)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
    {
        if (event.type == SDL_QUIT)
            m_closed = true;
        else if (deliverInput)
            deliver(event);
    }
    return !m_closed;
}

void Window::replaceContext()
{
    engine::Renderer::shared().onContextLost();
    SDL_GL_DeleteContext(m_context);
    m_context = SDL_GL_CreateContext(m_window.get());
    if (!m_context)
        failToOpen("an OpenGL ES 2 context");
}

void Window::present()
{
    SDL_GL_SwapWindow(m_window.get());
}
} // namespace desktop
