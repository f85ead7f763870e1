/*
 * Passes on the platform's touches, and checks the index so that a bad one throws instead of
 * reading out of range.
 */
#include "engine/ui/InputModule.h"

#include "engine/core/Errors.h"
#include "engine/input/Input.h"

int TouchReader::TouchCount() { return Input::TouchCount(); }

Touch TouchReader::GetTouch(int index) {
    if (index < 0 || index >= Input::TouchCount()) throw IndexError("There is no touch " + std::to_string(index));
    return Input::Touches()[index];
}
