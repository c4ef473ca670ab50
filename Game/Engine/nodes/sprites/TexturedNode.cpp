/*
 * Picks the program at each call, so the standard one follows the current texture.
 */
#include "Engine/nodes/sprites/TexturedNode.h"

#include "Engine/graphics/ShaderCache.h"

namespace engine
{

ShaderProgram* TexturedNode::getShaderProgram() const
{
    return m_program ? m_program.get() : ShaderCache::shared().standardProgramFor(m_texture);
}

} // namespace engine
