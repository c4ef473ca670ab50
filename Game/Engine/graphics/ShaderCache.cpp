/*
 * Builds three fragment shaders on one common vertex shader and picks among them, by key or by
 * what a texture holds. The programs are only text until their first use(), so the cache can be
 * made before there is a GL context. It is created by the first call of shared() and not deleted,
 * so the pointers it hands out last until the process ends.
 */
#include "Engine/graphics/ShaderCache.h"

#include "Engine/graphics/Texture.h"

namespace engine
{

namespace
{

constexpr const char* kColorShader = R"(
varying vec4 v_fragmentColor;

void main()
{
    gl_FragColor = v_fragmentColor;
}
)";

constexpr const char* kTexturedShader = R"(
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main()
{
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

// The alpha comes from another picture, so the colour has to be multiplied by it here: rgb (1,
// 0.4, 0) with a red channel of 0.5 gives (0.5, 0.2, 0, 0.5).
constexpr const char* kTexturedWithAlphaShader = R"(
uniform sampler2D u_texture;
uniform sampler2D u_alphaTexture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main()
{
    float alpha = texture2D(u_alphaTexture, v_texCoord).r;
    gl_FragColor = v_fragmentColor * vec4(texture2D(u_texture, v_texCoord).rgb * alpha, alpha);
}
)";

Ref<ShaderProgram> makeProgram(const char* fragmentShader)
{
    Ref<ShaderProgram> program = makeRef<ShaderProgram>();
    program->setSources(ShaderProgram::kPositionTextureColorVertexShader, fragmentShader);
    return program;
}

} // namespace

ShaderCache& ShaderCache::shared()
{
    static auto* const cache = new ShaderCache;
    return *cache;
}

ShaderCache::ShaderCache()
    : m_color(makeProgram(kColorShader)), m_textured(makeProgram(kTexturedShader)),
      m_texturedWithAlpha(makeProgram(kTexturedWithAlphaShader))
{
    // u_texture needs no such call, as GL starts every sampler at unit 0.
    m_texturedWithAlpha->setSampler("u_alphaTexture", Texture::kAlphaUnit);
}

ShaderProgram* ShaderCache::programForKey(std::string_view key) const
{
    if (key == kShaderPositionColor)
        return m_color;
    if (key == kShaderPositionTextureColor)
        return m_textured;
    if (key == kShaderPositionTextureColorEtc)
        return m_texturedWithAlpha;
    return nullptr;
}

ShaderProgram* ShaderCache::standardProgramFor(const Texture* texture) const
{
    if (!texture)
        return m_color;
    return texture->getAlphaTexture() ? m_texturedWithAlpha : m_textured;
}

} // namespace engine
