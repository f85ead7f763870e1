#pragma once

#include <cstdint>
#include <string_view>

/// The FNV-1a hash of a parameter's name.
constexpr int AnimatorParameterId(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return static_cast<int>(hash);
}
