#pragma once

#include "engine/input/Key.h"
#include "engine/ui/UiElement.h"

void Describe(EnumBuilder<KeyCluster>& type);

/// Lets four keys stand in for a thumb on the on-screen stick whose pointer handlers are on this object. The thumb goes
/// down on the middle of the stick's base and drags to its rim. It reaches nothing else and is not counted as a touch.
/// While the stick is hidden, covered or held by a finger it waits, and then presses again.
class KeyThumb : public UiElement {
public:
    static void Describe(TypeBuilder<KeyThumb>& type);

    KeyCluster Keys() const { return _keys; }

    /// The stick's base on the screen; unless one is set, the object's own rectangle.
    Rect BaseOnScreen() const;

    /// Rises each time the stick appears, which leaves it at rest even if it was gone for less than a frame.
    int Appearances() const { return _appearances; }

private:
    void OnEnable() override;
    void OnDisable() override;

    KeyCluster _keys = KeyCluster::Wasd;
    Ref<RectTransform> _base;
    int _appearances = 0;
};
