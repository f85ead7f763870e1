#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

/// An on-screen stick whose base jumps under the finger.
class Joystick : public Component {
public:
    static void Describe(TypeBuilder<Joystick>& type);

    /// No longer than 1.
    Vector2 GetInputVector() const { return _inputVector; }
    void Reset();

    Event<> _OnPointerDown;
    Event<> _OnPointerUp;

private:
    Vector2 _inputVector;
};
