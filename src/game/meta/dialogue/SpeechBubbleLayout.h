#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

class Camera;
class Player;
class RectTransform;

/// Moves a speech bubble's body aside where it would cover the player's figure, and leans and draws out its tail so
/// that the tail still points at the one who speaks.
class SpeechBubbleLayout {
public:
    /// The tail's pivot lies at the middle of its top.
    void Bind(RectTransform* body, RectTransform* tail);
    /// Puts the body and the tail back in their places.
    void Reset();
    /// Once a frame while the bubble shows.
    void Follow();

private:
    /// How far the body should stand from its own place, in the canvas's units.
    Vector2 ShiftOffFigure(const Camera& camera) const;
    /// The player's figure on the screen, in pixels.
    Rect FigureOnScreen(const Camera& camera) const;
    void Place();

    Ref<RectTransform> _body;
    Ref<RectTransform> _tail;
    Ref<Player> _player;
    Vector2 _bodyHome;
    Vector2 _tailHome;
    Vector2 _shift;
    bool _isFresh = true;
};
