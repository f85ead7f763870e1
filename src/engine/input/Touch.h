#pragma once

#include "engine/math/Vector2.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Positions are pixels from the bottom left of the display.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 delta;
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};
