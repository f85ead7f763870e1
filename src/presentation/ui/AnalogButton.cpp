/*
 * Turns presses and releases into a progress that ramps between 0 and 1. The handlers set the
 * button's state through `SetDown`, and `OnFrame` advances the core by the frame's time.
 */
#include "presentation/ui/AnalogButton.h"

#include "engine/core/Time.h"

namespace KorviEngine {

void AnalogButtonParams::Describe(TypeBuilder<AnalogButtonParams>& type) {
    type.Field("_downTime", &AnalogButtonParams::_downTime)
        .Field("_downCurve", &AnalogButtonParams::_downCurve)
        .Field("_upTime", &AnalogButtonParams::_upTime)
        .Field("_upCurve", &AnalogButtonParams::_upCurve);
}

void AnalogButtonCore::SetFullyUp() {
    _currTime = 0;
    _buttonDown = false;
}

void AnalogButtonCore::Update(bool buttonDown, float dt) {
    _buttonDown = buttonDown;
    const float goal = buttonDown ? 1 : 0;
    const float seconds = buttonDown ? _params._pDownTime() : _params._pUpTime();
    // With a time of 0.2 and a `dt` of 0.05, each call moves 0.25 towards the goal. A time of 0 or
    // less jumps there, which also avoids the division.
    _currTime = seconds > 0 ? Math::MoveTowards(_currTime, goal, dt / seconds) : goal;
}

void AnalogButton::Describe(TypeBuilder<AnalogButton>& type) {
    type.Field("_params", &AnalogButton::_params)
        .Field("_oppositeButton", &AnalogButton::_oppositeButton)
        .Field("_isToggle", &AnalogButton::_isToggle)
        .Method("OnPressed", &AnalogButton::OnPressed)
        .Method("OnReleased", &AnalogButton::OnReleased);
}

void AnalogButton::OnFrame() {
    // Drops this button to 0 without its up ramp. While both are down, neither is cut short.
    if (_oppositeButton && _oppositeButton->_buttonDown && !_buttonDown) _core.SetFullyUp();
    _core.Update(_buttonDown, Time::Delta());
}

void AnalogButton::OnReleased() {
    if (!_isToggle) SetDown(false);
}

void AnalogButton::SetDown(bool isDown) {
    _buttonDown = isDown;
    // A zero step only switches direction and curve, unless the ramp has no length, when the goal
    // is reached at once.
    _core.Update(isDown, 0);
}

}  // namespace KorviEngine
