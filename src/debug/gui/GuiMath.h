#pragma once

#include <imgui.h>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"

inline ImVec2 ToImGui(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromImGui(ImVec2 v) { return {v.x, v.y}; }

inline ImU32 ToImGui(Color color) {
    const Color32 bytes = Color32::From(color);
    return IM_COL32(bytes.r, bytes.g, bytes.b, bytes.a);
}

inline Color32 FromImGui(ImU32 color) {
    const auto channel = [color](int shift) { return static_cast<uint8_t>(color >> shift); };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT), channel(IM_COL32_A_SHIFT)};
}
