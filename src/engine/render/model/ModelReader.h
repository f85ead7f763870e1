#pragma once

#include "engine/core/Json.h"
#include "engine/render/MeshData.h"

/// Builds a mesh from a model, as docs/formats/models.md describes. Throws `ContentError`, naming the part at fault.
MeshData ReadModel(const Json& model);
