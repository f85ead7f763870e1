#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class Camera;
class SceneObject;

/// One finger's state, in pixels from the bottom left of the screen.
struct PointerEvent {
    /// The finger's id; negative for a thumb that keys stand in for.
    int pointerId = 0;
    Vector2 position;
    /// Since the frame before.
    Vector2 delta;
    Vector2 pressPosition;
    /// What the finger went down on, and the camera that saw it, which an overlay canvas has none of.
    Ref<SceneObject> pressed;
    Ref<Camera> pressCamera;
};

// A component with one of these interfaces makes its object's rectangle touchable; it needs no graphic. An event goes
// to the nearest object, at or above the one touched, that has an enabled handler of its kind. One finger at a time
// holds an object.

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Wherever the finger is by then; also when a drag above takes it over, or the event system stops.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    /// After `OnPointerUp`, when the finger lifts from the object that it went down on.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDragBegin(const PointerEvent&) {}
    /// In each frame that the finger moves. A finger that pressed something else must first travel a little way.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    /// Positive away from the user.
    virtual void OnWheel(float notches) = 0;
};
