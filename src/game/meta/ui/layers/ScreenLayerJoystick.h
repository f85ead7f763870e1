#pragma once

#include "presentation/screens/ScreenBase.h"

class Joystick;

/// The two on-screen sticks: the left moves the player, the right aims.
class ScreenLayerJoystick : public ScreenBaseT<ScreenLayerJoystick> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerJoystick] ";

    static void Describe(TypeBuilder<ScreenLayerJoystick>& type);

    Joystick* _pJoystickLeft() const { return _joystickLeft; }
    Joystick* _pJoystickRight() const { return _joystickRight; }

private:
    Ref<Joystick> _joystickLeft;
    Ref<Joystick> _joystickRight;
};
