// Draws a node, as its parent would place it, into a picture of its own: one pixel per point from the parent's
// origin. Empty without GL.
#pragma once

#include "Engine/graphics/Image.h"

namespace engine
{

class Node;

Image renderToImage(Node& node, int width, int height);

} // namespace engine
