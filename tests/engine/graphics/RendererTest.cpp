/*
 * Draws small scenes through the shared Renderer and checks the number of draw calls or single
 * pixels of the picture. Nodes placed under m_root are drawn in the order they were placed, and
 * pixelIs then looks at one pixel, with y counted from the bottom. The first test needs no GL
 * context, since batching and culling can be counted without one.
 */
#include "DrawingTest.h"

#include "Engine/graphics/QuadStream.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/nodes/layers/LayerColor.h"
#include "Engine/nodes/sprites/Sprite.h"

using namespace engine;
using RendererTest = DrawingTest;

namespace
{

class ClippingNode : public Node
{
public:
    void visit() override
    {
        // Set before the children are drawn and lifted right after them; otherwise nodes visited
        // later would be clipped too.
        Renderer::shared().setScissor({4, 4, 8, 8});
        Node::visit();
        Renderer::shared().disableScissor();
    }
};

} // namespace

TEST_F(RendererTest, BatchesAndCullsWithoutGL)
{
    const Renderer& renderer = Renderer::shared();
    for (size_t i = 0; i < QuadStream::kMaxQuads; ++i)
        place(Sprite::create("quarters.png"));
    // Sixteen wide and starting at -17, it ends at -1, off the left edge; if it were drawn, its
    // other blend would need a second call.
    place(Sprite::create("quarters.png"), {-17, 0})->setBlendFunc(kBlendAdditive);
    drawFrame(*m_root);
    EXPECT_EQ(renderer.getDrawCallCount(), 1);

    // One quad more than a batch holds makes the second call, and the change of blend makes the
    // third.
    place(Sprite::create("quarters.png"));
    place(Sprite::create("quarters.png"))->setBlendFunc(kBlendAdditive);
    drawFrame(*m_root);
    EXPECT_EQ(renderer.getDrawCallCount(), 3);
    EXPECT_TRUE(renderer.readPixels().empty());
}

TEST_F(RendererTest, ScissorIsInDesignPointsAndClipsOnlyItsOwnQuads)
{
    const OffscreenGL gl(64, 64);
    Renderer::shared().setView({64, 64}, {32, 32});
    place(LayerColor::create({255, 0, 0, 255}, {32, 32}));
    place(LayerColor::create({0, 255, 0, 255}, {32, 32}), {}, place(make<ClippingNode>()));
    place(LayerColor::create({0, 0, 255, 255}, {4, 4}), {28, 28});

    const Image shot = gl.render(*m_root);
    // Two pixels to a point: the scissor from 4 to 12 points covers pixels 8 to 23.
    EXPECT_TRUE(pixelIs(shot, 7, 7, kRed));
    EXPECT_TRUE(pixelIs(shot, 8, 8, kGreen));
    EXPECT_TRUE(pixelIs(shot, 23, 23, kGreen));
    EXPECT_TRUE(pixelIs(shot, 24, 23, kRed));
    EXPECT_TRUE(pixelIs(shot, 60, 60, kBlue));
}

TEST_F(RendererTest, TexturesAndShadersOutliveALostContext)
{
    const Ref<ShaderProgram> flat = makeRef<ShaderProgram>();
    flat->setSources(ShaderProgram::kPositionTextureColorVertexShader,
                     "uniform vec3 u_paint; void main() { gl_FragColor = vec4(u_paint, 1.0); }");
    flat->setUniform("u_paint", {1, 1, 0});
    place(Sprite::create("quarters.png"));
    place(Sprite::createWithTexture(TextureCache::shared().addImage(quarters(), "in memory")), {16, 0});
    place(Sprite::create("quarters.png"), {32, 0})->setShaderProgram(flat);

    OffscreenGL gl(64, 64);
    // The second pass follows a lost context, so both textures, the shader and its uniform must
    // come back without the test setting them again.
    for (int context = 0; context < 2; ++context)
    {
        const Image shot = gl.render(*m_root);
        EXPECT_TRUE(pixelIs(shot, 4, 12, kRed));
        EXPECT_TRUE(pixelIs(shot, 20, 12, kRed));
        EXPECT_TRUE(pixelIs(shot, 36, 12, kYellow));
        gl.loseContext();
    }

    // With a program that cannot be built the sprite leaves its place black.
    flat->setSources(ShaderProgram::kPositionTextureColorVertexShader, "does not compile");
    EXPECT_TRUE(pixelIs(gl.render(*m_root), 36, 12, kBlack));
}

TEST_F(RendererTest, FilteringLeavesNoDarkFringe)
{
    Image whiteBesideClear(2, 1);
    whiteBesideClear.at(0, 0) = {255, 255, 255, 255};
    // Colour without alpha: a filter that mixed it in unweighted would tint the white at the seam,
    // x = 32.
    whiteBesideClear.at(1, 0) = {255, 0, 0, 0};
    place(LayerColor::create({255, 255, 255, 255}, {64, 64}));
    place(Sprite::createWithTexture(makeRef<Texture>(whiteBesideClear)))->setScale(32);

    EXPECT_TRUE(pixelIs(OffscreenGL(64, 64).render(*m_root), 32, 16, kWhite));
}

TEST_F(RendererTest, ColourLayersBlendAndGradientsRunAlongTheirVector)
{
    LayerGradient* gradient = place(LayerGradient::create());
    gradient->setContentSize({64, 128});
    gradient->setStartColor(kRed);
    gradient->setEndColor(kBlue);
    place(LayerColor::create({0, 255, 0, 128}, {8, 8}));

    const Image shot = OffscreenGL(64, 128).render(*m_root);
    EXPECT_TRUE(pixelIs(shot, 32, 127, kRed));
    EXPECT_TRUE(pixelIs(shot, 32, 64, {128, 0, 128}));
    // The gradient ends in blue here; under a green of alpha 128, 255 x (1 - 128/255) = 127 of it
    // remains.
    EXPECT_TRUE(pixelIs(shot, 4, 0, {0, 128, 127}));
}
