// A node that draws with one texture, one blend function and one shader program.
#pragma once

#include "Engine/graphics/Quad.h"
#include "Engine/graphics/ShaderProgram.h"
#include "Engine/graphics/Texture.h"
#include "Engine/nodes/Node.h"

namespace engine
{

class TexturedNode : public Node, public Textured
{
public:
    void setTexture(Texture* texture) override { m_texture = texture; }
    Texture* getTexture() const override { return m_texture; }

    void setBlendFunc(const BlendFunc& blendFunc) override { m_blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return m_blendFunc; }

    // Null goes back to the standard program.
    void setShaderProgram(ShaderProgram* program) { m_program = program; }
    ShaderProgram* getShaderProgram() const;

    Material getMaterial() const { return {m_texture, getShaderProgram(), m_blendFunc}; }

private:
    Ref<Texture> m_texture;
    Ref<ShaderProgram> m_program;
    BlendFunc m_blendFunc;
};

} // namespace engine
