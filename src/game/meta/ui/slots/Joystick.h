#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

class RectTransform;

/// An on-screen stick whose base jumps under the finger.
class Joystick : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<Joystick>& type);

    /// No longer than 1.
    Vector2 GetInputVector() const { return _inputVector; }
    void Reset();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<> _OnPointerDown;
    Event<> _OnPointerUp;

private:
    void OnCreate() override;
    void OnDisable() override { Reset(); }

    /// The touch area. The base is its child, anchored at its pivot; the tip is the base's.
    Ref<RectTransform> _rect;
    Ref<RectTransform> _base;
    Ref<RectTransform> _tip;
    Vector2 _inputVector;
    Vector2 _baseOriginalPos;
};
