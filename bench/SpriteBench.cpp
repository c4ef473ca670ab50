/*
 * Measures the processor time of a frame in which 2,000 sprites cut from one texture all move and
 * turn. They hang under a single node that is drawn once a round through the shared renderer,
 * whose counts are then checked and published beside the time.
 */
#include "Figures.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "support/OffscreenGL.h"

#include <chrono>

using namespace engine;

namespace
{

constexpr int kSpriteCount = 2000;
constexpr int kSpritesPerRow = 50;
constexpr int kFrameSide = 32;
constexpr int kFramesOnSheet = 8;
constexpr float kSpacing = 18;

Ref<Node> makeCrowd()
{
    const Ref<Texture> sheet = makeRef<Texture>(Image(kFrameSide * kFramesOnSheet, kFrameSide));
    Ref<Node> crowd = makeRef<Node>();
    for (int i = 0; i < kSpriteCount; ++i)
    {
        Sprite* sprite =
            Sprite::createWithTexture(sheet, Rect(i % kFramesOnSheet * kFrameSide, 0, kFrameSide, kFrameSide));
        // Sprite 53 shows frame 53 % 8 = 5, which starts at x = 160 on the sheet, and stands in
        // column 3 of row 1, at (54, 18).
        sprite->setPosition(Point(i % kSpritesPerRow, i / kSpritesPerRow) * kSpacing);
        crowd->addChild(sprite);
    }
    return crowd;
}

// Without a GL context, so the time is that of a frame before GL.
void movingSprites(benchmark::State& state)
{
    const Ref<Node> crowd = makeCrowd();
    Point step(1, 1);

    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] const auto frame : state)
    {
        for (const Ref<Node>& sprite : crowd->getChildren())
        {
            sprite->setPosition(sprite->getPosition() + step);
            sprite->setRotation(sprite->getRotation() + step.x);
        }
        // Turning the step round makes the sprites swing between two places. Each one changes in
        // every frame, yet the crowd never drifts away however many rounds are run.
        step = -step;
        drawFrame(*crowd);
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;

    if (Renderer::shared().getQuadCount() != kSpriteCount)
        state.SkipWithError("not all sprites were drawn");
    reportFigure(state, "sprites_2000_frame_cpu", elapsed.count() / state.iterations(), "ms");
    reportFigure(state, "sprites_2000_draw_calls", Renderer::shared().getDrawCallCount(), "calls");
    drainAutoreleasePool();
}

} // namespace

BENCHMARK(movingSprites);
