#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

/// What the shaders can be told. In content and by name: "_Color", "_ShimmerAmount", "_Position", "_Size".
enum class ShaderProperty {
    /// Multiplies the mesh's own colours.
    Color,
    /// The strength of a gleam that sweeps over the surface.
    ShimmerAmount,
    /// The middle of the see-through hole, as a viewport point. A material's alone, like `Size`.
    Position,
    /// The radius of the see-through hole at its middle's depth; 0 shuts it.
    Size,
};

/// Values for shader properties: a material's own, or those by which one renderer departs from its material.
class PropertyBlock {
public:
    static std::optional<ShaderProperty> FindProperty(std::string_view name);

    void SetFloat(ShaderProperty property, float value) { SetVector(property, {value}); }
    void SetColor(ShaderProperty property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
    void SetVector(ShaderProperty property, Vector4 value) { _values[static_cast<size_t>(property)] = value; }
    void Unset(ShaderProperty property) { _values[static_cast<size_t>(property)].reset(); }

    float GetFloat(ShaderProperty property, float unset = 0) const { return GetVector(property, {unset}).x; }
    Color GetColor(ShaderProperty property, Color unset = Color::White()) const;
    Vector4 GetVector(ShaderProperty property, Vector4 unset = {}) const {
        return _values[static_cast<size_t>(property)].value_or(unset);
    }

    bool IsEmpty() const;

private:
    static constexpr size_t kPropertyCount = static_cast<size_t>(ShaderProperty::Size) + 1;

    std::array<std::optional<Vector4>, kPropertyCount> _values;
};
