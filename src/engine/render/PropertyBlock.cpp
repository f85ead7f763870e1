/*
 * Maps the properties' content names to their enumerators and reads the block's slots, where an
 * empty optional means unset.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>

std::optional<ShaderProperty> PropertyBlock::FindProperty(std::string_view name) {
    // Must list the names in the order of `ShaderProperty`, since the index found is cast to it:
    // "_Position" at 2 becomes `ShaderProperty::Position`.
    static constexpr std::array<std::string_view, kPropertyCount> kNames{"_Color", "_ShimmerAmount", "_Position",
                                                                         "_Size"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<ShaderProperty>(found - kNames.begin());
}

Color PropertyBlock::GetColor(ShaderProperty property, Color unset) const {
    const Vector4 value = GetVector(property, {unset.r, unset.g, unset.b, unset.a});
    return {value.x, value.y, value.z, value.w};
}

bool PropertyBlock::IsEmpty() const {
    return std::ranges::none_of(_values, [](const auto& value) { return value.has_value(); });
}
