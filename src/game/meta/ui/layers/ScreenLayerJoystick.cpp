/*
 * Registers the two sticks by name; their input is read through the getters, not handled here.
 */
#include "game/meta/ui/layers/ScreenLayerJoystick.h"

#include "game/meta/ui/slots/Joystick.h"

void ScreenLayerJoystick::Describe(TypeBuilder<ScreenLayerJoystick>& type) {
    type.Base<ScreenBase>()
        .Field("_joystickLeft", &ScreenLayerJoystick::_joystickLeft)
        .Field("_joystickRight", &ScreenLayerJoystick::_joystickRight);
}
