// The client names what recurs with the engine's helper.
#pragma once

#include "Engine/base/OncePerKey.h"

using engine::OncePerKey;
