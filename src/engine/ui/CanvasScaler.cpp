/*
 * Works out how many pixels one canvas unit takes, from the display size, the reference size and
 * an optional minimum.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Display.h"

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("reference", &CanvasScaler::_reference)
        .Field("match", &CanvasScaler::_match)
        .Field("minimum", &CanvasScaler::_minimum);
}

float CanvasScaler::ScaleFactor() const {
    const Vector2 screen = Vector2::Max(Display::Size(), Vector2::One());
    const Vector2 reference = Vector2::Max(_reference, Vector2::One());
    // At 3840 by 1080 against 1920 by 1080 this gives 2 at match 0, 1 at match 1, about 1.41
    // halfway.
    float factor = std::pow(screen.x / reference.x, 1 - _match) * std::pow(screen.y / reference.y, _match);
    for (int axis = 0; axis < 2; ++axis) {
        if (_minimum[axis] > 0) factor = std::min(factor, screen[axis] / _minimum[axis]);
    }
    return factor;
}
