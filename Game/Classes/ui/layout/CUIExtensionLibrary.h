// The loaders that turn the node types of a layout into the client's widgets. Every screen is read with them.
#pragma once

namespace engine
{
class NodeLoaderLibrary;
}

namespace CUIExtensionLibrary
{
engine::NodeLoaderLibrary* sharedLibrary();
}
