/*
 * Builds two grey programs, one for textures that carry their alpha in a second texture and one
 * for the rest, and sets them on nodes. init() must run before the programs are of use; it loads
 * them and has them loaded again on each return to the foreground.
 */
#include "ui/ShaderMgr.h"

#include "Engine/base/NotificationCenter.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/sprites/TexturedNode.h"

namespace
{

constexpr const char* kGrayEtcShader = "resource/shader/shaderBlackETC_frag.fsh";
constexpr const char* kGrayShader = "resource/shader/shaderBlack_frag.fsh";
constexpr int kAlphaTextureUnit = 1;

void build(engine::ShaderProgram& program, const char* fragmentShaderPath)
{
    program.setSources(engine::ShaderProgram::kPositionTextureColorVertexShader,
                       engine::Files::read(fragmentShaderPath, engine::Files::Kind::Text).value_or(""));
}

} // namespace

void ShaderMgr::init()
{
    engine::NotificationCenter::shared().addObserver(this, engine::kEventComeToForeground, [this] { reloadShader(); });
    loadShader();
}

bool ShaderMgr::loadShader()
{
    build(*m_grayEtcProgram, kGrayEtcShader);
    // Set on every load, so that a rebuilt program also finds the alpha texture on unit 1.
    m_grayEtcProgram->setSampler("u_alphaTexture", kAlphaTextureUnit);
    build(*m_grayProgram, kGrayShader);
    return true;
}

void ShaderMgr::setGrayShader(engine::TexturedNode* node) const
{
    if (!node)
        return;
    // Chosen by the texture at the time of the call. A node that later gets a texture of the other
    // kind must be set again.
    const bool hasAlphaTexture = node->getTexture() && node->getTexture()->getAlphaTexture();
    node->setShaderProgram(hasAlphaTexture ? m_grayEtcProgram : m_grayProgram);
}

void ShaderMgr::setDefaultShader(engine::TexturedNode* node) const
{
    if (node)
        node->setShaderProgram(nullptr);
}

void ShaderMgr::setGray(engine::TexturedNode* node, bool gray) const
{
    if (gray)
        setGrayShader(node);
    else
        setDefaultShader(node);
}
