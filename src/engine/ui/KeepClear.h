#pragma once

#include <span>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElement.h"

/// Marks its rectangle as a panel of the screen that a world canvas keeping apart does not take its place over, and
/// with it the rectangles it names, which may stand out of it, as a stick's thumb does out of its base.
class KeepClear : public UiElement {
public:
    static void Describe(TypeBuilder<KeepClear>& type);

    /// Calls `take` with each rectangle it keeps clear, in pixels: its own, then those of its parts that show.
    template <class Take>
    void ForEachScreenRect(Take&& take) const {
        take(Rectangle().ScreenRect());
        for (const Ref<RectTransform>& part : _parts) {
            if (part && part->IsActiveAndEnabled()) take(part->ScreenRect());
        }
    }
    /// Whether it is a panel of the HUD, on a screen's canvas, rather than a part of a world canvas such as a speech
    /// bubble. Found when it is enabled.
    bool IsOnScreen() const { return _isOnScreen; }
    /// Whether it makes way itself, as a pin on the screen's edge does for the panels and what keeps clear: a canvas
    /// that keeps off panels frame by frame leaves it be, so that the two do not chase each other across the screen.
    bool MakesWay() const { return _makesWay; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<RectTransform>> _parts;
    bool _isOnScreen = true;
    bool _makesWay = false;
};
