// A real OpenGL ES 2 context without a display, for tests that check pixels. The renderer draws into it while it lives.
#pragma once

#include "Engine/base/Color.h"
#include "Engine/graphics/Image.h"

#include <gtest/gtest.h>

struct SDL_Window;

namespace engine
{
class Node;
}

class OffscreenGL
{
public:
    // One pixel to a design point.
    explicit OffscreenGL(int width = 1024, int height = 768);
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    // Replaces the context with a new one, as a phone does to an app in the background.
    void loseContext();

    // Draws one frame of the tree on black and reads it back.
    engine::Image render(engine::Node& root) const;

private:
    void createContext();
    void destroyContext();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

// Runs one frame of the tree through the renderer, with or without GL.
void drawFrame(engine::Node& root);

// y counts up from the bottom, as design points do. Allows for rounding.
testing::AssertionResult pixelIs(const engine::Image& image, int x, int y, engine::Color3 expected);
