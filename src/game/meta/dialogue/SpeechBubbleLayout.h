#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

class Camera;
class Player;
class RectTransform;

/// Moves a speech bubble's body aside where it would cover the player's figure, and sets its tail on the edge that
/// faces the one who speaks, leaning and drawn out so that it still points at them when the body stands aside or the
/// canvas has slid onto the screen away from them.
class SpeechBubbleLayout {
public:
    /// The tail's pivot lies at the middle of its top.
    void Bind(RectTransform* body, RectTransform* tail);
    /// Puts the body and the tail back in their places.
    void Reset();
    /// Once a frame while the bubble shows; `standsAside` where the player's figure is to be kept clear.
    void Follow(bool standsAside);

private:
    /// How far the body should stand from its own place, in the canvas's units.
    /// `speaker` is where the one who speaks is seen, in pixels, and `perUnit` the pixels to one of the canvas's units.
    Vector2 ShiftOffFigure(const Camera& camera, Vector2 speaker, float perUnit) const;
    /// The player's figure on the screen, in pixels.
    Rect FigureOnScreen(const Camera& camera) const;
    void Place();

    Ref<RectTransform> _body;
    Ref<RectTransform> _tail;
    Ref<Player> _player;
    Vector2 _bodyHome;
    Vector2 _tailHome;
    Vector2 _shift;
    /// Where the one who speaks is seen, in the canvas's units from its origin.
    Vector2 _speaker;
    bool _isFresh = true;
};
