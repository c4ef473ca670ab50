// A GLSL ES program, kept as text and linked when it is first used in a GL context, so it outlives a lost one.
// Attributes: a_position (0), a_color (1), a_texCoord (2). Built-in uniforms: mat4 u_mvpMatrix, float u_time (seconds)
// and sampler2D u_texture (unit 0). Fragment shaders get a default precision and work on premultiplied colours.
#pragma once

#include "Engine/base/AffineTransform.h"
#include "Engine/base/Object.h"
#include "Engine/graphics/GLName.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace engine
{

class ShaderProgram : public Object
{
public:
    enum Attribute : unsigned
    {
        kAttributePosition,
        kAttributeColor,
        kAttributeTexCoord
    };

    // Hands `varying vec4 v_fragmentColor` and `varying vec2 v_texCoord` to the fragment shader.
    static const char* const kPositionTextureColorVertexShader;

    ~ShaderProgram() override;

    // Replaces the program in place: the nodes that hold it draw with the new one.
    void setSources(std::string vertexShader, std::string fragmentShader);

    // The values are remembered and sent by each use(). A uniform takes one to four floats.
    void setSampler(const std::string& name, int textureUnit);
    void setUniform(const std::string& name, std::initializer_list<float> values);
    // An array of floats or of vectors of up to four: `values` holds them one after the other.
    void setUniformArray(const std::string& name, int components, std::vector<float> values);

    // Makes the program current for vertices in the given space, with all its uniforms set. Needs a GL context.
    // False, with the reason logged once, when it does not compile.
    bool use(const AffineTransform& toWorld);

private:
    void link();
    void unlink();
    void sendBuiltInUniforms(const AffineTransform& toWorld) const;
    void sendOwnUniforms() const;

    std::string m_vertexShader;
    std::string m_fragmentShader;
    std::map<std::string, int> m_samplers;
    std::map<std::string, std::vector<float>> m_uniforms;
    std::map<std::string, std::pair<int, std::vector<float>>> m_uniformArrays; // By components
    GLName m_glName;
    int m_matrixLocation = -1;
    int m_timeLocation = -1;
};

} // namespace engine
