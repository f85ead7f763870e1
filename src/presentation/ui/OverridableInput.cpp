/*
 * Puts replaceable functions in front of the touch reader's count and touches, each falling back
 * to the base reader when empty.
 */
#include "presentation/ui/OverridableInput.h"

namespace KorviEngine {

void OverridableInput::OnCreate() {
    TouchReader::OnCreate();
    if (!_sInstance) _sInstance = this;
}

int OverridableInput::TouchCount() {
    // A copy is called, because assigning to the member would otherwise destroy the function that
    // is running.
    const auto replacement = _pGetTouchCountOverride;
    return replacement ? replacement() : TouchReader::TouchCount();
}

Touch OverridableInput::GetTouch(int index) {
    const auto replacement = _pGetTouchOverride;
    return replacement ? replacement(index) : TouchReader::GetTouch(index);
}

void OverridableInputModule::OnCreate() {
    InputModule::OnCreate();
    SetReader(&Object().AddComponent<OverridableInput>());
}

}  // namespace KorviEngine
