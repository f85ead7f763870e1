/*
 * Samples both axes, updates the four directions and then raises their events.
 */
#include "presentation/ui/AnalogDpad.h"

#include "engine/input/Input.h"

void AnalogDpad::Direction::Announce(const Event<>& onPressed, const Event<>& onReleased) const {
    if (IsJustPressed()) onPressed.Raise();
    if (IsJustReleased()) onReleased.Raise();
}

void AnalogDpad::OnUpdate() {
    const float horizontal = Input::Axis(_horzAxis);
    const float vertical = Input::Axis(_vertAxis);
    // With the default threshold of 0.9, a horizontal value of 0.95 presses right, and 0.5 presses
    // nothing.
    _up.Set(vertical >= _pressValueThreshold);
    _down.Set(vertical <= -_pressValueThreshold);
    _left.Set(horizontal <= -_pressValueThreshold);
    _right.Set(horizontal >= _pressValueThreshold);

    // All four are set before an event goes out, so a handler reads the new state of every
    // direction.
    _up.Announce(_pOnJustPressedUp, _pOnJustReleasedUp);
    _down.Announce(_pOnJustPressedDown, _pOnJustReleasedDown);
    _left.Announce(_pOnJustPressedLeft, _pOnJustReleasedLeft);
    _right.Announce(_pOnJustPressedRight, _pOnJustReleasedRight);
}
