// The SDL window and its GL context. It passes the mouse on as a finger, the wheel as a zoom, Esc as the back key,
// typing as text input, and minimising as going to the background.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct SDL_Window;

namespace desktop
{
class Window
{
public:
    // A headless window is an off-screen surface. Throws StartError.
    Window(int width, int height, bool headless);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes the waiting events and, if asked, hands the player's input to the game. False once the window is closed.
    bool pollEvents(bool deliverInput);
    void present();
    // Destroys the GL context, and with it every texture, shader and buffer, and makes a new one.
    void replaceContext();

    // A box of its own with the text and an OK button, until the player closes it. Nothing when there is no display.
    static void showNotice(const std::string& text);

private:
    struct WindowDeleter
    {
        void operator()(SDL_Window* window) const;
    };

    std::unique_ptr<SDL_Window, WindowDeleter> m_window;
    void* m_context = nullptr;
    bool m_closed = false;
};

// The text with its words wrapped into lines of at most that many bytes; a word longer than a line, such as a path,
// is cut after a '/' where it can be. Its own line breaks stay.
std::string wrapWords(const std::string& text, std::size_t columns);
} // namespace desktop
