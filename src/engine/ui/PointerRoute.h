#pragma once

#include "engine/ui/PointerHandlers.h"

/// One finger's way from down to up, and the objects that hear of it.
class PointerRoute {
public:
    PointerRoute(int pointerId, Vector2 position, SceneObject& hit);

    int PointerId() const { return _event.pointerId; }
    Vector2 PressPosition() const { return _event.pressPosition; }

    /// Nobody is left to hear of it.
    bool IsOver() const { return !_pressed && !_dragged; }
    bool Holds(const SceneObject& object) const { return _pressed == &object || _dragged == &object; }
    bool SharesObjectWith(const PointerRoute& other) const;

    void Press();
    void MoveTo(Vector2 position);
    /// Clicks when it lifts over what it pressed.
    void Lift(SceneObject* over);
    void Cancel() { Lift(nullptr); }

    /// An object that has been hidden hears no more of this finger, even if it comes back.
    void ForgetHidden();

    static void TurnWheel(SceneObject& hit, float notches);

private:
    void Unpress();
    void BeginDrag();

    PointerEvent _event;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    bool _isDragging = false;
};
