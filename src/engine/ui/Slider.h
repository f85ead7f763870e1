#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Control.h"

/// A value that a finger sets from left to right, or with `interactable` off a bar that only shows one.
class Slider : public Control, public IDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);
    Slider();

    float Value() const { return _value; }
    /// Held within the range. Tells the listeners when that changes the value.
    void SetValue(float value);
    void SetValueSilently(float value);

    float Min() const { return _min; }
    float Max() const { return _max; }
    float Fraction() const { return Math::InverseLerp(_min, _max, _value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> _OnValueChanged;

private:
    void Arrange() override;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    /// Each spans its parent: the fill up to the value, and the handle's travel.
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    BoundEvent _onChange;
};
