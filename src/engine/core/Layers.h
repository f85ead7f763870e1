#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/Types.h"

/// Every scene object lies in one of 32 layers, named by the list in "settings/Layers".
namespace Layers {

constexpr int kCount = 32;

/// -1 for an unknown name.
int Find(std::string_view name);
/// Throws `ContentError` for an unknown name.
int Index(std::string_view name);
std::string_view Name(int layer);

}  // namespace Layers

/// In content: a layer's name, a list of names, "Everything", or {"except": [names]}.
struct LayerMask {
    static void Describe(TypeBuilder<LayerMask>& type);

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask OfLayer(int layer) { return {1u << layer}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    uint32_t bits = 0;
};
