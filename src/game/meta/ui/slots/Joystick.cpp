/*
 * Turns a finger's position into an input vector and moves the stick to match. A press puts the
 * base under the finger, drags are measured from there, and a release or disabling resets
 * everything.
 */
#include "game/meta/ui/slots/Joystick.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void Joystick::Describe(TypeBuilder<Joystick>& type) {
    type.Field("_rect", &Joystick::_rect).Field("_base", &Joystick::_base).Field("_tip", &Joystick::_tip);
}

void Joystick::OnCreate() {
    if (_base) _baseOriginalPos = _base->AnchoredPosition();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (!_base) return;
    if (const auto point = _rect->ScreenToLocal(event.position, event.pressCamera)) _base->SetAnchoredPosition(*point);
    _OnPointerDown.Raise();
    // Has to follow the move of the base, since a drag is measured from where the base stands.
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!_base || !_tip) return;
    const auto point = _base->ScreenToLocal(event.position, event.pressCamera);
    if (!point) return;

    const Vector2 radii = _base->SizeDelta() / 2;
    // With a base of 200 by 200 the radii are 100. A finger at (300, 400) gives (3, 4), cut to
    // (0.6, 0.8), and the tip stops at (60, 80).
    _inputVector = Vector2::ClampLength({point->x / radii.x, point->y / radii.y}, 1);
    _tip->SetAnchoredPosition(Vector2::Scale(_inputVector, radii));
}

void Joystick::OnPointerUp(const PointerEvent&) {
    // Raised before the reset, so handlers can still read the last input.
    _OnPointerUp.Raise();
    Reset();
}

void Joystick::Reset() {
    if (!_base || !_tip) return;
    _inputVector = Vector2::Zero();
    _tip->SetAnchoredPosition(Vector2::Zero());
    _base->SetAnchoredPosition(_baseOriginalPos);
}
