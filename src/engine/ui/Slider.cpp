/*
 * Turns a finger's place along a track into a value, and shows the value by anchoring a fill and a
 * handle. Presses and drags go through SetValue, which notifies listeners, while Arrange positions
 * the markers from the current fraction during layout.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace {

void AnchorAcross(RectTransform& rectangle, float from, float to) {
    rectangle.SetAnchors({from, rectangle.AnchorMin().y}, {to, rectangle.AnchorMax().y});
}

}  // namespace

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Control>()
        .Field("value", &Slider::_value)
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle)
        .Field("onChange", &Slider::_onChange)
        .Method("SetValue", &Slider::SetValue);
}

Slider::Slider() { _pressedTint = _disabledTint = Color::White(); }

// NaN would pass through comparisons unordered, so it becomes the minimum.
void Slider::SetValueSilently(float value) { _value = std::isnan(value) ? _min : Math::Clamp(value, _min, _max); }

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compared after clamping, so pushing further at an end raises nothing.
    if (_value == before) return;
    _onChange.Raise(_value);
    _OnValueChanged.Raise(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const RectTransform* marker = _handle ? _handle : _fill;
    // The track is the parent of the handle, or of the fill when there is no handle.
    const RectTransform& track = marker && marker->ParentRect() ? *marker->ParentRect() : Rectangle();
    const std::optional<Vector2> local = track.ScreenToLocal(event.position, event.pressCamera);
    if (!local) return;
    const Rect travel = track.LocalRect();
    // On a track 200 wide, a point 50 from its left edge in a range of 0 to 10 gives 2.5.
    SetValue(Math::Lerp(_min, _max, Math::InverseLerp(travel.x, travel.XMax(), local->x)));
}

void Slider::Arrange() {
    if (_fill) AnchorAcross(*_fill, 0, Fraction());
    if (_handle) AnchorAcross(*_handle, Fraction(), Fraction());
}
