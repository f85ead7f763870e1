#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

/// Scales the canvas beside it with the screen. Without one, a unit is a pixel.
class CanvasScaler : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    /// At 0 the canvas keeps the reference width, at 1 the reference height.
    float Match() const { return _match; }
    void SetMatch(float match) { _match = match; }

    float ScaleFactor() const;

private:
    Vector2 _reference{1920, 1080};
    float _match = 1;
    /// The canvas is never narrower or lower than this, whatever the shape of the window.
    Vector2 _minimum;
};
