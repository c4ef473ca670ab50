/*
 * Defines the context counter that names are compared with.
 */
#include "Engine/graphics/GLName.h"

namespace engine
{

// Starts at 1 because a context of 0 marks an unset name.
unsigned GLName::s_currentContext = 1;

} // namespace engine
