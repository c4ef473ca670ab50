/*
 * Draws node trees with a real OpenGL ES 2 context but no screen, and reads the pixels back for
 * comparison. The window lives as long as the object, while the context can be replaced under it
 * to play a lost one. The renderer is told of each context's creation and loss, so it has to be
 * drawn with only in between.
 */
#include "support/OffscreenGL.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/nodes/Node.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>

using namespace engine;

OffscreenGL::OffscreenGL(int width, int height)
{
    // The override priority makes this win over a video driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL applies these attributes to what is created afterwards, so they come before the window
    // and the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    m_window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL);
    createContext();
    Renderer::shared().setView(Size(width, height), Size(width, height));
}

OffscreenGL::~OffscreenGL()
{
    // The context goes before the window it was made for.
    destroyContext();
    SDL_DestroyWindow(m_window);
    // The video subsystem stays up: unloading the GL driver would make its own caches look like leaks.
}

void OffscreenGL::loseContext()
{
    destroyContext();
    createContext();
}

Image OffscreenGL::render(Node& root) const
{
    drawFrame(root);
    // Makes a GL error during the drawing fail the test, even if the picture looks right.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return Renderer::shared().readPixels();
}

void OffscreenGL::createContext()
{
    m_context = SDL_GL_CreateContext(m_window);
    // On failure this leaves only createContext, so the renderer is not told of a context that
    // does not exist.
    ASSERT_NE(m_context, nullptr) << SDL_GetError();
    Renderer::shared().onContextCreated();
}

void OffscreenGL::destroyContext()
{
    // The renderer hears of the loss while the context still exists, and only then is it deleted.
    Renderer::shared().onContextLost();
    SDL_GL_DeleteContext(m_context);
}

void drawFrame(Node& root)
{
    Renderer::shared().beginFrame();
    root.visit();
    Renderer::shared().endFrame();
}

testing::AssertionResult pixelIs(const Image& image, int x, int y, Color3 expected)
{
    constexpr int kTolerance = 4;

    // Here y counts from the bottom, while the image's rows count from the top: in a picture 100
    // high, y 0 is row 99.
    const int row = image.height() - 1 - y;
    if (!image.contains(x, row))
        return testing::AssertionFailure() << "(" << x << ", " << y << ") is outside the picture";

    const Color4 actual = image.at(x, row);
    // Each channel may be off by 4 either way, so 200 accepts 196 to 204. Alpha is not compared.
    const auto isNear = [](int a, int b) { return std::abs(a - b) <= kTolerance; };
    if (isNear(actual.r, expected.r) && isNear(actual.g, expected.g) && isNear(actual.b, expected.b))
        return testing::AssertionSuccess();
    // The unary plus prints the channels as numbers rather than as characters.
    return testing::AssertionFailure() << "(" << x << ", " << y << ") is " << +actual.r << ", " << +actual.g << ", "
                                       << +actual.b;
}
