#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Camera;
class Player;
class RectTransform;

/// Moves a speech bubble's body aside where it would cover the player's figure, or the one who speaks where the canvas
/// has slid down onto them, and sets its tail on the edge that faces the one who speaks, leaning and drawn out so that
/// it still points at them when the body stands aside or the canvas has slid onto the screen away from them.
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
    /// Beside or below the one who speaks, seen at `speaker` in pixels, where the body at `wanted` would cover them;
    /// off `player` as well, where it is to be kept clear.
    Vector2 ShiftOffSpeaker(const Camera& camera, Rect speaker, Vector2 wanted, float perUnit,
                            std::optional<Rect> player) const;
    /// The player's figure on the screen, in pixels.
    Rect FigureOnScreen(const Camera& camera) const;
    /// The one who speaks, from the feet up to where the canvas stands unslid, in pixels; none where they have no
    /// height there or are not seen.
    std::optional<Rect> SpeakerOnScreen(const Camera& camera, Vector3 above) const;
    void Place();

    Ref<RectTransform> _body;
    Ref<RectTransform> _tail;
    Ref<Player> _player;
    Vector2 _bodyHome;
    Vector2 _tailHome;
    Vector2 _shift;
    /// Where the one who speaks is seen, in the canvas's units from its origin.
    Vector2 _speaker;
    /// All of them, head and body, likewise; empty where they are not seen.
    Rect _speakerFigure;
    bool _isFresh = true;
};
