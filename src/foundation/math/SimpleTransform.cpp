#include "foundation/math/SimpleTransform.h"

#include <fmt/core.h>

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/TextExtensions.h"

SimpleTransform::SimpleTransform(const SceneObject& transform)
    : SimpleTransform(transform.Position(), transform.Rotation()) {}

std::string SimpleTransform::ToString() const {
    using Extensions::TextOf;
    return fmt::format("[{},{},{},{}]", TextOf(right()), TextOf(up()), TextOf(forward()), TextOf(_position));
}
