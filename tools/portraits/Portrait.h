#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/MeshData.h"

/// The head and shoulders of a character's model, on a clear ground. Painted without a graphics device, which the
/// machine that builds the game may lack.
Bitmap PaintPortrait(const MeshData& model);
