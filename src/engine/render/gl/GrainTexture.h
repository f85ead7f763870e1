#pragma once

#include "engine/render/gl/GlObject.h"

/// Seamless noise that mottles surfaces: broad drifts in red, patches in green, flecks in blue. Leaves it bound to its
/// unit.
GlTexture MakeGrainTexture();
