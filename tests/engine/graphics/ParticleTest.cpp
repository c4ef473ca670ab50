/*
 * Drives emitters by calling update by hand, then checks where their particles are drawn in a 64 x
 * 64 frame or how many are alive. Time passes only in those calls, so the expected places and
 * counts follow from the settings and the steps. The batch test fills quads itself, without an
 * emitter.
 */
#include "DrawingTest.h"

#include "Engine/graphics/TextureCache.h"
#include "Engine/nodes/particles/ParticleBatchNode.h"
#include "Engine/nodes/particles/ParticleSystemQuad.h"

using namespace engine;
using PositionType = ParticleSystemQuad::PositionType;

class ParticleTest : public DrawingTest
{
protected:
    // Emits one motionless particle that shows the whole picture for 10 seconds.
    ParticleSystemQuad* placeEmitter(Point position, Node* parent = nullptr)
    {
        ParticleSystemQuad* system = place(ParticleSystemQuad::create(), position, parent);
        system->setTexture(TextureCache::shared().addImage("quarters.png"));
        ParticleSettings& settings = system->settings();
        settings.totalParticles = 1;
        // One particle is due every 0.01 seconds, so the single one is out almost at once.
        settings.emissionRate = 100;
        settings.life.value = 10;
        settings.startSize.value = 16;
        settings.endSize.value = ParticleSettings::kSameAsStart;
        return system;
    }

    static bool showsParticleAt(const Image& shot, int x, int y)
    {
        // Two points on a diagonal tell a shift or a turn: with the particle 3 pixels too far
        // right, the second point falls in the blue quarter.
        return pixelIs(shot, x - 2, y + 2, kRed) && pixelIs(shot, x + 2, y - 2, kWhite);
    }
};

TEST_F(ParticleTest, PositionTypeDecidesWhatParticlesStayWith)
{
    const OffscreenGL gl(64, 64);
    for (const auto& [type, x, y] : {std::tuple{PositionType::Free, 10, 10}, std::tuple{PositionType::Relative, 10, 40},
                                     std::tuple{PositionType::Grouped, 40, 40}})
    {
        Node* parent = place(Node::create());
        ParticleSystemQuad* system = placeEmitter({10, 10}, parent);
        system->setPositionType(type);
        system->update(0.1f);
        // Moving both after the birth at (10, 10) tells the types apart: a free particle stays, a
        // relative one rises 30 with the parent, and a grouped one also goes 30 right with the
        // emitter.
        parent->setPositionY(30);
        system->setPositionX(40);

        EXPECT_TRUE(showsParticleAt(gl.render(*m_root), x, y)) << static_cast<int>(type);
        parent->removeFromParent();
    }
}

TEST_F(ParticleTest, ParticlesFallInGravityModeAndCircleInRadiusMode)
{
    ParticleSystemQuad* falling = placeEmitter({10, 50});
    falling->settings().gravity = {0, -80};
    ParticleSystemQuad* circling = placeEmitter({40, 20});
    circling->settings().mode = ParticleSettings::Mode::Radius;
    circling->settings().startRadius.value = 20;
    circling->settings().endRadius.value = ParticleSettings::kSameAsStart;
    circling->settings().rotatePerSecond.value = 90;
    // In one second the fall is 80 / 2 = 40, from 50 to 10, and a quarter turn brings the other
    // straight above its emitter, at 20 + 20. Small steps keep the fall close to that sum.
    for (int step = 0; step < 100; ++step)
    {
        falling->update(0.01f);
        circling->update(0.01f);
    }

    const Image shot = OffscreenGL(64, 64).render(*m_root);
    EXPECT_TRUE(showsParticleAt(shot, 10, 10));
    EXPECT_TRUE(showsParticleAt(shot, 40, 40));
}

TEST_F(ParticleTest, EmitterFromAListRunsForItsDurationThenRemovesItself)
{
    write("puff.plist", R"(<plist><dict>
        <key>maxParticles</key><integer>8</integer><key>particleLifespan</key><real>1</real>
        <key>duration</key><real>0.4</real><key>textureFileName</key><string>quarters.png</string></dict></plist>)");
    ParticleSystemQuad* system = place(ParticleSystemQuad::create("puff.plist"));
    system->setAutoRemoveOnFinish(true);
    EXPECT_NE(system->getTexture(), nullptr);

    for (int step = 0; step < 3; ++step)
        system->update(0.25f);
    // The rate comes out as 8 particles over a life of 1 second, 2 a step; the second step passes
    // the duration of 0.4, so the third emits none.
    EXPECT_EQ(system->getParticleCount(), 4);
    EXPECT_FALSE(system->isActive());

    system->resetSystem();
    EXPECT_EQ(system->getParticleCount(), 0);
    system->update(0.5f);
    // Emission is over, but the emitter stays until its particles reach their life of 1 second in
    // the next update.
    EXPECT_EQ(system->getParent(), m_root);
    system->update(0.5f);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleTest, BatchDrawsItsQuadsExceptTheDisabled)
{
    auto* batch = place(ParticleBatchNode::createWithTexture(TextureCache::shared().addImage("quarters.png")));
    for (const float x : {10.0f, 30.0f})
    {
        const unsigned index = batch->reserveQuads(1);
        batch->getQuads()[index].setSquare({x, 10}, 8, 0);
        batch->getQuads()[index].setColor({255, 255, 255, 255});
    }
    // Hides the first quad, at 10; the second keeps its index and place.
    batch->disableParticle(0);

    const Image shot = OffscreenGL(64, 64).render(*m_root);
    EXPECT_TRUE(pixelIs(shot, 10, 10, kBlack));
    EXPECT_TRUE(pixelIs(shot, 30, 10, kRed));
}
