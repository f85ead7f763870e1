#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"

/// What a rectangle inherits from those above it.
struct UiState {
    /// From the world to the root canvas's own space, where masks are measured.
    const Matrix4* canvasFromWorld = nullptr;
    Color tint = Color::White();
    std::optional<Rect> clip;
    /// How far inside the clip's sides things begin to fade.
    Vector2 softness;
    int order = 0;
    bool isTouchable = true;
};
