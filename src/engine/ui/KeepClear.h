#pragma once

#include <span>
#include <vector>

#include "engine/ui/UiElement.h"

/// Marks its rectangle as a panel of the screen that a world canvas keeping apart does not take its place over, and
/// with it the rectangles it names, which may stand out of it, as a stick's thumb does out of its base.
class KeepClear : public UiElement {
public:
    static void Describe(TypeBuilder<KeepClear>& type);

    std::span<const Ref<RectTransform>> Parts() const { return _parts; }
    /// A control, or a figure that a player reads at a glance, such as the ammunition's count: a world canvas that
    /// hides under controls does not show over it.
    bool IsControl() const { return _isControl; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<RectTransform>> _parts;
    bool _isControl = false;
};
