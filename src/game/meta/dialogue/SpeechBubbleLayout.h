#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

class Camera;
class Player;
class RectTransform;

/// Moves a speech bubble's body aside where it would cover the player's figure, and turns and draws out its tail so
/// that the tail still points at the one who speaks. The bubble of the player's own lines stands where it is.
class SpeechBubbleLayout : public Component {
public:
    static void Describe(TypeBuilder<SpeechBubbleLayout>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// How far the body should stand from its own place, in the canvas's units.
    float ShiftOffFigure(const Camera& camera) const;
    /// The player's figure on the screen, in pixels.
    Rect FigureOnScreen(const Camera& camera) const;
    void Place();

    Ref<RectTransform> _body;
    /// Its tip is the point that the bubble speaks from; its pivot is at the middle of its top.
    Ref<RectTransform> _tail;
    /// In the tail's own units, from its pivot down to its tip.
    float _tailLength = 39;
    /// How near the tail's root may come to a side of the body, in the body's units.
    float _cornerInset = 44;

    Ref<Player> _player;
    Vector2 _bodyHome;
    Vector2 _tailHome;
    float _shift = 0;
    bool _isFresh = true;
};
