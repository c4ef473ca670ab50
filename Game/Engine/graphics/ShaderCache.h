// The engine's standard shader programs.
#pragma once

#include "Engine/base/Ref.h"
#include "Engine/graphics/ShaderProgram.h"

#include <string_view>

namespace engine
{

class Texture;

inline constexpr std::string_view kShaderPositionColor = "ShaderPositionColor";
inline constexpr std::string_view kShaderPositionTextureColor = "ShaderPositionTextureColor";
// Takes the alpha from a second texture, "u_alphaTexture".
inline constexpr std::string_view kShaderPositionTextureColorEtc = "ShaderPositionTextureColorEtc";

class ShaderCache
{
public:
    static ShaderCache& shared();

    // Null for an unknown key.
    ShaderProgram* programForKey(std::string_view key) const;
    // What a node without a program of its own is drawn with. The texture may be null.
    ShaderProgram* standardProgramFor(const Texture* texture) const;

private:
    ShaderCache();

    Ref<ShaderProgram> m_color;
    Ref<ShaderProgram> m_textured;
    Ref<ShaderProgram> m_texturedWithAlpha;
};

} // namespace engine
