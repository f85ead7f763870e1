#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/math/Matrix4.h"
#include "engine/render/model/Shapes.h"

/// The geometry of one entry among a model's parts. Mistakes throw whatever the JSON library does, or `FormatError`.
namespace PartReader {

bool IsShapeKey(std::string_view key);

/// What a part draws, and what casts its shadow where that differs.
struct PartShape {
    Shape drawn;
    /// Empty where the drawn shape casts its own.
    Shape caster;
};

/// The part's primitive in the part's own space, without its hidden faces. Empty for a group or an include.
PartShape ReadShape(const Json& part, RandomGenerator& random);

/// From the part's space to its parent's: one for each copy, mirror images aside.
std::vector<Matrix4> ReadPlacements(const Json& part, RandomGenerator& random);

/// One number stands for all components.
Vector3 ReadVector3(const Json& json);

}  // namespace PartReader
