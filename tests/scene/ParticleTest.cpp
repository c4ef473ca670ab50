/*
 * Feeds particle systems with key lists, list files and direct setters, then reads back the quads,
 * particle counts and cached textures that result. Most tests build a system, let it emit or add
 * particles by hand, advance it with update() and look at its quads. Where the number or moment of
 * births matters, the emission rate is set to zero so that only addParticle() makes particles.
 * Drawing, texture lookup and content folders go through shared engine objects, and one test
 * depends on the process-wide lrand48 sequence.
 */
#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/io/Dictionary.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/particles/ParticleBatchNode.h"
#include "scene/particles/AnimationParticleQuadSystem.h"
#include "support/Paths.h"
#include "support/ScratchContent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

using engine::Point;

namespace
{

using Keys = std::map<std::string, std::string>;

// Ten-point particles that stand still for ten seconds, unless the keys say otherwise.
engine::Ref<AnimationParticleQuadSystem> makeSystem(Keys keys)
{
    // insert() leaves keys that are already present alone, so a caller's value wins: a
    // particleLifespan of 0.5 handed in is not replaced by 10.
    keys.insert({{"maxParticles", "10"},
                 {"duration", "-1"},
                 {"particleLifespan", "10"},
                 {"startParticleSize", "10"},
                 {"finishParticleSize", "-1"}});
    engine::Dictionary plist;
    for (const auto& [key, value] : keys)
        plist.set(key, value);

    auto system = engine::makeRef<AnimationParticleQuadSystem>();
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this function has
    // one to return.
    EXPECT_TRUE(system->initWithDictionary(plist));
    return system;
}

// The midpoint of two opposite corners is the particle's place whatever its size or turn, so tests
// can compare positions without knowing the corners.
Point centreOf(const engine::Quad& quad)
{
    return engine::midpoint({quad.bottomLeft.x, quad.bottomLeft.y}, {quad.topRight.x, quad.topRight.y});
}

// Draws the node alone in a frame of its own and returns that frame's number of quads. The view is
// 1024 by 768, which is why tests that draw put their nodes at (500, 300), well inside it.
int quadsDrawnBy(engine::Node& node)
{
    engine::Renderer& renderer = engine::Renderer::shared();
    renderer.setView({1024, 768}, {1024, 768});
    renderer.beginFrame();
    node.visit();
    renderer.endFrame();
    return renderer.getQuadCount();
}

} // namespace

TEST(Particles, TheSampleSparkleShowsItsTilesOnFirstUseAndRemovesItself)
{
    engine::Files::setContentRoots({sampleContentFolder()});
    const auto parent = engine::makeRef<engine::Node>();
    const engine::Ref<AnimationParticleQuadSystem> system =
        AnimationParticleQuadSystem::create("resource/effect/e_sparkle.plist", true);
    // The parent gives the system up when it has finished. The reference held here keeps it alive,
    // so the remaining updates of the loop below still have an object to run on.
    system->setAutoRemoveOnFinish(true);
    parent->setPosition(500, 300);
    parent->addChild(system);

    system->update(0.25f);
    ASSERT_GT(quadsDrawnBy(*parent), 5);
    // Tiles are told apart by the texture coordinates of their lower left corner. Only the first
    // getParticleCount() quads are read, since those behind them belong to no living particle.
    std::set<std::pair<float, float>> tiles;
    for (const engine::Quad& quad : system->getQuads().first(system->getParticleCount()))
        tiles.emplace(quad.bottomLeft.u, quad.bottomLeft.v);
    EXPECT_GT(tiles.size(), 1u);

    // 60 steps of 0.025 make 1.5 seconds, within which the effect has to end and leave its parent.
    for (int frame = 0; frame < 60; ++frame)
        system->update(0.025f);
    EXPECT_EQ(parent->getChildrenCount(), 0);
}

TEST(Particles, AMissingListOrTextureDrawsNothing)
{
    // The first system has no list at all, yet create() still returns an object that can be
    // updated; the second has a valid list whose texture cannot be found.
    const engine::Ref<AnimationParticleQuadSystem> systems[] = {
        AnimationParticleQuadSystem::create("no/such.plist", true), makeSystem({{"textureFileName", "lost.png"}})};
    for (const auto& system : systems)
    {
        // Placed inside the view, so that a count of zero comes from the missing texture and not
        // from being out of sight.
        system->setPosition(500, 300);
        system->update(3);
        EXPECT_EQ(quadsDrawnBy(*system), 0);
    }
}

TEST(Particles, FaultyListsAreRefused)
{
    // Each list carries one faulty key, so a list that is wrongly accepted points to the key
    // printed with the failure.
    for (const auto& [key, value] : Keys{{"emitterType", "2"}, {"maxParticles", "-1"}, {"textureImageData", "AAAA"}})
    {
        engine::Dictionary plist;
        plist.set(key, value);
        EXPECT_FALSE(engine::makeRef<CUIParticleSystemQuad>()->initWithDictionary(plist)) << key;
    }
}

// Each mode's keys are read only in that mode: the other mode's members stay as the constructor set them.
TEST(Particles, AListReadsTheKeysOfItsOwnModeOnly)
{
    // The values of the two modes are all different, so a member filled from the wrong key shows
    // up. The 16 of minRadiusVariance must not turn up in either expected list.
    const Keys bothModes{{"maxParticles", "10"},
                         {"gravityx", "3"},
                         {"gravityy", "4"},
                         {"speed", "5"},
                         {"speedVariance", "6"},
                         {"radialAcceleration", "7"},
                         {"radialAccelVariance", "8"},
                         {"tangentialAcceleration", "9"},
                         {"tangentialAccelVariance", "10"},
                         {"maxRadius", "11"},
                         {"maxRadiusVariance", "12"},
                         {"minRadius", "13"},
                         {"minRadiusVariance", "16"},
                         {"rotatePerSecond", "14"},
                         {"rotatePerSecondVariance", "15"}};
    // Both classes go through the same checks because they are started differently: the animated
    // one from the list alone, the plain one with a folder as well.
    for (const bool animated : {true, false})
    {
        for (const char* mode : {"0", "1"})
        {
            engine::Dictionary plist;
            for (const auto& [key, value] : bothModes)
                plist.set(key, value);
            plist.set("emitterType", mode);
            const engine::Ref<CUIParticleSystem> system =
                animated ? engine::Ref<CUIParticleSystem>(engine::makeRef<AnimationParticleQuadSystem>())
                         : engine::Ref<CUIParticleSystem>(engine::makeRef<CUIParticleSystemQuad>());
            ASSERT_TRUE(animated ? system->initWithDictionary(plist) : system->initWithDictionary(plist, ""));

            // Comparing with a std::string compares the characters; two plain char pointers would
            // be compared by address.
            const bool gravity = mode == std::string("0");
            const std::vector<float> gravityMembers{system->getGravity().x,       system->getGravity().y,
                                                    system->getSpeed(),           system->getSpeedVar(),
                                                    system->getRadialAccel(),     system->getRadialAccelVar(),
                                                    system->getTangentialAccel(), system->getTangentialAccelVar()};
            const std::vector<float> radiusMembers{system->getStartRadius(),     system->getStartRadiusVar(),
                                                   system->getEndRadius(),       system->getEndRadiusVar(),
                                                   system->getRotatePerSecond(), system->getRotatePerSecondVar()};
            const std::vector<float> gravityRead{3, 4, 5, 6, 7, 8, 9, 10};
            // The end radius has no variance of its own.
            const std::vector<float> radiusRead{11, 12, 13, 0, 14, 15};
            // The expected zeros do the real work here: in mode 1 the eight gravity members must
            // stay 0 although the list names values for them.
            EXPECT_EQ(gravityMembers, gravity ? gravityRead : std::vector<float>(8, 0)) << animated << mode;
            EXPECT_EQ(radiusMembers, gravity ? std::vector<float>(6, 0) : radiusRead) << animated << mode;
        }
    }
}

// A white pixel, as a gzip-packed PNG in Base64.
constexpr const char* kEmbeddedPixel =
    "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0owgzMEGJOVFj3QCKW5PF8eQijnJP/hZGDh/M//9HZetDRRm8HT1c1nnlNAEALOOGoZEAAAA";

TEST(Particles, AnEmbeddedTextureIsCachedUnderTheNameThatTheFolderRuleGives)
{
    // Each pair is a texture name and the cache key expected for it. The name's own folder is
    // dropped and the given one put in front: "elsewhere/spark.png" becomes "fx/spark.png", and an
    // empty name leaves just "fx/".
    for (const auto& [name, key] : Keys{{"", "fx/"}, {"elsewhere/spark.png", "fx/spark.png"}})
    {
        engine::Dictionary plist;
        plist.set("maxParticles", "4");
        plist.set("textureFileName", name);
        plist.set("textureImageData", kEmbeddedPixel);
        const auto system = engine::makeRef<CUIParticleSystemQuad>();
        ASSERT_TRUE(system->initWithDictionary(plist, "fx/")) << name;
        ASSERT_NE(system->getTexture(), nullptr) << name;
        // Compares the texture objects themselves, so a second texture with equal pixels would not
        // pass.
        EXPECT_EQ(engine::TextureCache::shared().textureForKey(key), system->getTexture()) << name;
    }
}

// The effects' own reader caches embedded data under the list's folder joined with the empty texture name.
TEST(Particles, AnEffectsEmbeddedTextureIsCachedUnderTheListsFolder)
{
    const ScratchContent content;
    content.write("fx/embedded.plist", std::string(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
        <key>maxParticles</key><integer>4</integer><key>textureImageData</key><string>)") +
                                           kEmbeddedPixel + "</string></dict></plist>");
    const engine::Ref<AnimationParticleQuadSystem> system =
        AnimationParticleQuadSystem::create("fx/embedded.plist", true);
    ASSERT_NE(system->getTexture(), nullptr);
    // The key is built from the resolved path, not from the short name passed to create(). Cutting
    // just after the last slash turns a path ending in fx/embedded.plist into one ending in fx/.
    const std::string list = engine::Files::fullPath("fx/embedded.plist");
    EXPECT_EQ(engine::TextureCache::shared().textureForKey(list.substr(0, list.rfind('/') + 1)), system->getTexture());
}

TEST(Particles, AContinuousEmitterGrowsUntilTheIndicesRunOut)
{
    const auto system = makeSystem({{"ContinueEmitter", "1"}, {"EmissionRate", "100"}});
    // 100 births a second over 0.505 seconds make 50.5, so 50 particles; the odd half keeps
    // rounding from deciding whether the last one is born. The list allowed 10, so the room has
    // grown to 64 on the way.
    system->update(0.505f);
    EXPECT_EQ(system->getParticleCount(), 50u);
    EXPECT_EQ(system->getTotalParticles(), 64u);

    // A million births in one second would pass any room that can be indexed, so the count has to
    // stop at kMaxParticles.
    system->setEmissionRate(1e6f);
    system->update(1);
    EXPECT_EQ(system->getParticleCount(), CUIParticleSystem::kMaxParticles);
}

TEST(Particles, ALineIsLaidOnceAndClosesPastItsEnd)
{
    // Least and greatest increment are equal, which makes each step exactly 4. On a line of length
    // 10 the particles stand at 0, 4, 8 and 12, and the one at 12, being past the end, closes the
    // line.
    const auto system = makeSystem({{"RealEmitterType", "5"},
                                    {"sourcePositionVariancex", "10"},
                                    {"lineMinIncrement", "4"},
                                    {"lineMaxIncrement", "4"}});
    // 9 seconds are less than the 10 that a particle lives, so all four are still there to be
    // counted.
    system->update(9);
    ASSERT_EQ(system->getParticleCount(), 4u);
    for (int index = 0; index < 4; ++index)
        EXPECT_NEAR(centreOf(system->getQuads()[index]).x, 4 * index, 1e-4);

    // A reset clears the four particles but does not open the line again, so five more seconds
    // bring no birth.
    system->resetSystem();
    system->update(5);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST(Particles, ALineGoesOnAfterEachOfItsParticlesHasDied)
{
    // Each particle lives half a second and the next is born a second later, so none meets its successor.
    const auto system = makeSystem({{"RealEmitterType", "5"},
                                    {"sourcePositionVariancex", "10"},
                                    {"lineMinIncrement", "4"},
                                    {"lineMaxIncrement", "4"},
                                    {"particleLifespan", "0.5"}});
    // One birth a second against a life of half a second leaves a gap after each death, in which
    // the line has to remember how far it has come.
    system->setEmissionRate(1);
    std::vector<float> births;
    unsigned before = 0;
    // 80 steps of a quarter second cover 20 seconds, far more than the four births need, so a
    // fifth would be noticed.
    for (int step = 0; step < 80; ++step)
    {
        system->update(0.25f);
        // A rise in the count marks a birth. The particle before it has died by then, so the
        // newborn is the one in quad 0.
        if (system->getParticleCount() > before)
            births.push_back(centreOf(system->getQuads()[0]).x);
        before = system->getParticleCount();
    }
    // At the source, 4 and 8 along the line, then 12 closes it (t = 1.2): nothing is born after that.
    ASSERT_EQ(births.size(), 4u);
    for (int index = 0; index < 4; ++index)
        EXPECT_NEAR(births[index], 4 * index, 1e-4);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST(Particles, ARibbonReachesTheLastLivingParticleAfterTheNewestDied)
{
    const auto system = makeSystem({{"DistortionType", "1"}});
    system->setEmissionRate(0);
    // The source position and the life are read when a particle is born, so both are set just
    // before it is added and do not change those already there.
    const auto addAt = [&](float x, float life) {
        system->setSourcePosition({x, 0});
        system->setLife(life);
        system->addParticle();
    };
    addAt(100, 10);
    addAt(200, 1);
    // Two seconds end the particle at 200, which had one second to live, and leave the one at 100.
    system->update(2);
    addAt(300, 10);
    system->update(1);

    // After that death the particle at 100 holds index 0 and the one at 300 index 1. The second
    // band therefore runs from 300 to 100 instead of to the dead particle at 200, and is as tall
    // as the particle size of 10.
    const engine::Quad& band = system->getQuads()[1];
    EXPECT_FLOAT_EQ(band.topLeft.x, 300);
    EXPECT_FLOAT_EQ(band.topRight.x, 100);
    EXPECT_FLOAT_EQ(band.topRight.y - band.bottomRight.y, 10);
}

TEST(Particles, TheFloorBouncesOrKills)
{
    const Keys falling{{"b3DEffect", "1"}, {"gravityy", "-100"}, {"CollisionPlane", "-5"},
                       {"dump", "1"},      {"mass", "1"},        {"maxParticles", "1"}};
    const auto dropOne = [&](Keys keys) {
        // Adds the common falling keys to the test's own; a key given by the test would keep its
        // value.
        keys.insert(falling.begin(), falling.end());
        const auto system = makeSystem(keys);
        system->addParticle();
        // Stopped straight after the one birth, so nothing else is emitted and quad 0 stays the
        // particle that was dropped.
        system->stopSystem();
        return system;
    };

    const auto bouncing = dropOne({{"bCollisonEvent", "1"}});
    // Half a second at a gravity of -100 carries the particle far below -5, so it is set back onto
    // the floor.
    bouncing->update(0.5f);
    EXPECT_FLOAT_EQ(centreOf(bouncing->getQuads()[0]).y, -5);
    // It falls at 100 x 0.5 = 50 and, with dump at 1, leaves the floor upwards at 50. In the next
    // 0.1 second gravity takes off 10 first and the remaining 40 lift it by 4, from -5 to -1.
    bouncing->update(0.1f);
    EXPECT_NEAR(centreOf(bouncing->getQuads()[0]).y, -1, 1e-4);

    const auto dying = dropOne({{"bPlayCollisionEffect", "1"}, {"CollisionEffect", "splash"}, {"RotRadians", "60"}});
    std::vector<std::pair<std::string, float>> hits;
    // Set before the update, since the collision is reported from inside it. The callback gets the
    // effect's name from the list and the place of the hit.
    dying->setCollisionCallback([&](const std::string& effect, Point where) { hits.emplace_back(effect, where.y); });
    dying->update(0.5f);
    // ASSERT, because the lines below read hits[0], which an empty list does not have.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].first, "splash");
    // The height reported is -2.5 and not the plane's own -5, in a list that also sets RotRadians
    // to 60.
    EXPECT_NEAR(hits[0].second, -2.5f, 1e-4);
    EXPECT_EQ(dying->getParticleCount(), 0u);
}

TEST(Particles, ABatchedSystemWritesItsShareOfTheQuadsAndClearsThemWhenHidden)
{
    const auto batch = engine::makeRef<engine::ParticleBatchNode>();
    // Takes three quads before the system gets its share, so its first one is quad 3. A system
    // that wrote from 0 regardless of its atlas index would fail the checks below.
    batch->reserveQuads(3);
    const auto system = makeSystem({{"sourcePositionx", "40"}});
    system->setAtlasIndex(batch->reserveQuads(10));
    system->setBatchNode(batch);
    system->addParticle();

    // Writes the quads without letting time pass, so the particle is still exactly at its source.
    system->updateWithNoTime();
    EXPECT_EQ(centreOf(batch->getQuads()[3]), Point(40, 0));
    // Hiding has to clear the quads at once, with no update in between: quad 3 goes from (40, 0)
    // to the origin.
    system->setVisible(false);
    EXPECT_EQ(centreOf(batch->getQuads()[3]), Point());
}

TEST(Particles, ATurnedSquareAndASheetTileAreWorkedOutExactly)
{
    // A 10-point particle spun by 30 degrees, at 0.01745329 radians a degree: worked apart from the code.
    const auto spun = makeSystem({{"rotationStart", "30"}, {"rotationEnd", "30"}});
    spun->setEmissionRate(0);
    spun->addParticle();
    spun->updateWithNoTime();
    const engine::Quad& square = spun->getQuads()[0];
    // The corner (-5, 5) turned clockwise by 30 degrees: x = -5 x 0.8660 + 5 x 0.5 = -1.8301 and y
    // = 5 x 0.5 + 5 x 0.8660 = 6.8301. The opposite corner has both signs reversed.
    EXPECT_EQ(Point(square.topLeft.x, square.topLeft.y), Point(-1.83012748f, 6.83012676f));
    EXPECT_EQ(Point(square.bottomRight.x, square.bottomRight.y), Point(1.83012748f, -6.83012676f));

    // Tile (5, 5) of 16-pixel tiles on a 100-pixel sheet starts at 16 * 5 / 100.
    const auto animated = makeSystem({{"particleLifespan", "100"}});
    animated->setEmissionRate(0);
    animated->setTextureWithRectForAnimation(engine::makeRef<engine::Texture>(engine::Image(100, 100)), {}, 16, 16, 1,
                                             false);
    animated->addParticle();
    // Six whole tiles of 16 pixels fit across 100, so the tile reached after 35 steps is 35 = 5 x
    // 6 + 5, column 5 of row 5. The life of 100 seconds outlasts the steps.
    for (int second = 0; second < 35; ++second)
        animated->update(1);
    const engine::Quad& tile = animated->getQuads()[0];
    EXPECT_EQ(tile.bottomLeft.u, 0.8f);
    EXPECT_EQ(tile.bottomLeft.v, 0.8f);
    // Left as a sum on purpose: the comparison is exact, and 0.8f + 0.16f need not be the same
    // float as 0.96f.
    EXPECT_EQ(tile.topRight.u, 0.8f + 0.16f);
    EXPECT_EQ(tile.topRight.v, 0.8f + 0.16f);
}

// The emitter turns degrees into radians at 0.01745329 a degree: a particle launched at 60 degrees with a speed of 1000
// is, a second later, 1000 x cos(60 x 0.01745329) to the right, worked apart from the code.
TEST(Particles, ALaunchAngleIsTurnedIntoRadiansByTheEmittersOwnFactor)
{
    const auto system = makeSystem({{"angle", "60"}, {"speed", "1000"}});
    system->setEmissionRate(0);
    system->addParticle();
    system->update(1);
    const float expected = std::cos(60 * 0.01745329f) * 1000;
    // Floats near 500 lie about 0.00003 apart, so the tolerance allows for one rounding step. An
    // angle one float step off, about 0.00000012, would move the result by 0.0001 and fail.
    EXPECT_NEAR(centreOf(system->getQuads()[0]).x, expected, 4e-5f);
}

// Half a texel in from the rectangle's near edges, and the far edges measured from those: for (80, 80, 16, 16) of a
// 100-pixel texture, 161 / 200 and that plus 30 / 200, worked apart from the code.
TEST(Particles, ATextureRectangleIsInsetByHalfATexelFromItsNearEdges)
{
    const auto system = engine::makeRef<CUIParticleSystemQuad>();
    // The quads have to exist before the rectangle is set, since its coordinates are written into
    // them. No particle is born here: quad 0 has its coordinates all the same.
    ASSERT_TRUE(system->initWithTotalParticles(1));
    system->setTextureWithRect(engine::makeRef<engine::Texture>(engine::Image(100, 100)), {80, 80, 16, 16});
    // The left edge is 80 + 0.5 = 80.5 of 100 texels, which is 161 / 200. The width loses a whole
    // texel, 16 - 1 = 15 of 100 or 30 / 200, so the far edge lies at 95.5. Top and bottom follow
    // the same sums.
    const float near = 161.0f / 200;
    const float far = near + 30.0f / 200;
    const engine::Quad& quad = system->getQuads()[0];
    EXPECT_EQ(quad.topLeft.u, near);
    EXPECT_EQ(quad.topLeft.v, near);
    EXPECT_EQ(quad.bottomRight.u, far);
    EXPECT_EQ(quad.bottomRight.v, far);
}

// Exposes the particle records.
class OpenSystem : public AnimationParticleQuadSystem
{
public:
    // The index is not checked here: it has to be below the number of particles that were added.
    const tCUIParticle& particle(unsigned index) const { return m_particles[index]; }
};

// Each step along a line is min + (max - min) x U: the 18th draw of lrand48, after the 16 of the first particle's birth
// and the life of the second, worked apart from the code for increments from -2 to 6 along 100 points of x.
TEST(Particles, ALinesStepIsItsLeastIncrementPlusADrawnShareOfTheRange)
{
    // makeSystem() returns the base class and cannot build an OpenSystem, so the keys that matter
    // are written out here.
    engine::Dictionary plist;
    for (const auto& [key, value] : Keys{{"maxParticles", "4"},
                                         {"duration", "-1"},
                                         {"particleLifespan", "10"},
                                         {"finishParticleSize", "-1"},
                                         {"RealEmitterType", "5"},
                                         {"sourcePositionVariancex", "100"},
                                         {"lineMinIncrement", "-2"},
                                         {"lineMaxIncrement", "6"}})
        plist.set(key, value);
    auto system = engine::makeRef<OpenSystem>();
    ASSERT_TRUE(system->initWithDictionary(plist));
    system->setEmissionRate(0);

    // The same seed is used twice: first to find the 18th draw by hand, then to let the system use
    // up the same sequence.
    srand48(3);
    long draw = 0;
    for (int count = 0; count < 18; ++count)
        draw = lrand48();
    // lrand48 gives whole numbers from 0 up to 2^31 - 1, so multiplying by 2^-31 turns one into a
    // share of the range.
    const float share = static_cast<float>(draw) * 0x1p-31f;
    // A share of 0.5, for instance, would give -2 + 8 x 0.5 = 2.
    const float travelled = -2 + (6 - -2) * share;

    // Nothing may draw between this seed and the two births. A birth that took one draw more or
    // less would move the line's step away from the 18th and break the test.
    srand48(3);
    system->addParticle();
    system->addParticle();
    // The comparison is exact, so the sum keeps the form of a length times a fraction of that
    // length; shortening it to travelled could differ in the last bit.
    EXPECT_EQ(system->particle(1).position.x, 100 * (travelled / 100));
}

// A system whose texture is set but not yet applied; the game itself never leaves one so.
class UnappliedTexture : public AnimationParticleQuadSystem
{
public:
    // Clears only the flag; the texture itself stays set, so a later draw has something to apply.
    void forgetTexture() { m_textureReady = false; }
};

TEST(Particles, AnEmptyTextureRectangleBecomesTheWholeTextureWhenTheTextureIsApplied)
{
    auto system = engine::makeRef<UnappliedTexture>();
    system->setTexture(engine::makeRef<engine::Texture>(engine::Image(32, 16)));
    system->initWithTotalParticles(4);
    system->setTextureWithRectForAnimation(system->getTexture(), {}, 0, 0, 0, false);
    // A reference and not a copy, so the checks after the draw see the coordinates written in the
    // meantime.
    const engine::Quad& quad = system->getQuads()[0];
    // A set texture counts as applied, so the empty rectangle stays: a reversed one-texel strip.
    system->reUpdateTex();
    EXPECT_FLOAT_EQ(quad.topLeft.u, 0.5f / 32);
    // The near edge lies half a texel in, and a width of 0 less one texel is -1, so the far edge
    // falls at 0.5 - 1 = -0.5.
    EXPECT_FLOAT_EQ(quad.topRight.u, -0.5f / 32);

    system->forgetTexture();
    system->setPosition(500, 300);
    system->update(0.1f);
    quadsDrawnBy(*system);
    EXPECT_FLOAT_EQ(quad.topLeft.u, 0.5f / 32);
    // With the whole 32 by 16 texture the far edges are 0.5 + 31 = 31.5 across and 0.5 + 15 = 15.5
    // down.
    EXPECT_FLOAT_EQ(quad.topRight.u, 31.5f / 32);
    EXPECT_FLOAT_EQ(quad.bottomLeft.v, 15.5f / 16);
}

TEST(Particles, ScaleAndRotationMarkTheTransformUntilAVisibleStep)
{
    // Each setter is tried on a fresh system, so a mark left by one cannot hide that another sets
    // none.
    const std::vector<std::function<void(CUIParticleSystem&)>> setters = {
        [](CUIParticleSystem& system) { system.setScale(2); },
        [](CUIParticleSystem& system) { system.setScaleX(2); },
        [](CUIParticleSystem& system) { system.setScaleY(2); },
        [](CUIParticleSystem& system) { system.setRotation(30); },
    };
    for (std::size_t i = 0; i < setters.size(); ++i)
    {
        SCOPED_TRACE(i);
        const auto system = makeSystem({});
        EXPECT_FALSE(system->isTransformSystemDirty());
        setters[i](*system);
        EXPECT_TRUE(system->isTransformSystemDirty());

        // A hidden system may step without clearing the mark, so that the change is still pending
        // when it is shown again.
        system->setVisible(false);
        system->update(0.1f);
        EXPECT_TRUE(system->isTransformSystemDirty());
        system->setVisible(true);
        system->update(0.1f);
        EXPECT_FALSE(system->isTransformSystemDirty());
    }
    const auto turned = makeSystem({});
    turned->setScaleX(2);
    turned->setRotation(30);
    EXPECT_EQ(turned->getScaleX(), 2);
    EXPECT_EQ(turned->getRotation(), 30);
}

// Effects name as many lists as their table holds: those kept for reuse stay within what their files may take
// together, the least recently used leaving first, and a list that left is read again when it is wanted.
TEST(Particles, TheListsKeptForReuseStayWithinTheirBytes)
{
    constexpr std::uintmax_t kMostKept = std::uintmax_t{64} << 20;
    constexpr int kLists = 36;
    const ScratchContent content;
    // Padding makes each file a little over 2 MiB, so 36 lists come to more than 72 MiB, past the
    // limit of 64, and some have to leave.
    const std::string padding(2 << 20, 'x');
    for (int index = 0; index < kLists; ++index)
        content.write("fx/big_" + std::to_string(index) + ".plist",
                      "<plist><dict><key>maxParticles</key><string>4</string><key>pad</key><string>" + padding +
                          "</string></dict></plist>");
    std::uintmax_t most = 0;
    // About 31 such lists fit. Asking for 36 in the same order means that the first ones have left
    // by the time the second round wants them, so that round reads files again.
    for (int round = 0; round < 2; ++round)
    {
        for (int index = 0; index < kLists; ++index)
        {
            const engine::Ref<AnimationParticleQuadSystem> system =
                AnimationParticleQuadSystem::create("fx/big_" + std::to_string(index) + ".plist", true);
            // The particle count comes from the list, so a 4 shows that it was really read, also
            // after it had left.
            EXPECT_EQ(system->getTotalParticles(), 4u) << index;
            // Measured after each load, so the peak is caught and not just the final state.
            most = std::max(most, AnimationParticleQuadSystem::keptListBytes());
        }
    }
    EXPECT_LE(most, kMostKept);
    // The lower bound shows that lists are kept at all: 31 of them make about 62 MiB, above the 60
    // asked for here.
    EXPECT_GT(most, kMostKept - (4u << 20));
}
