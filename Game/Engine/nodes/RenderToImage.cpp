/*
 * Visits the node between beginOffscreen() and endOffscreen(), so that what it draws ends up in
 * the returned picture.
 */
#include "Engine/nodes/RenderToImage.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/nodes/Node.h"

namespace engine
{

Image renderToImage(Node& node, int width, int height)
{
    Renderer& renderer = Renderer::shared();
    renderer.beginOffscreen(Size(static_cast<float>(width), static_cast<float>(height)));
    node.visit();
    return renderer.endOffscreen();
}

} // namespace engine
